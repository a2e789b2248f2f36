/*
 * Checks which reader the engine takes its content from and which function receives its log lines.
 * One test copies a fixture game into memory and plays it headless, so any file the game gets must
 * have come through the installed reader. Others feed the SDL reader with hand-made streams, catch
 * printed log lines, and switch both services to SDL. The reader and the log sink are global
 * settings passed by address, so a test that sets one resets it with nullptr before it ends.
 */
#include "engine/platform/content_files.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "app/runner.h"
#include "engine/base/log.h"
#include "engine/platform/sdl/sdl_services.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Content held in memory under a folder that does not exist on disk: a read that went around
// the reader would find nothing. It notes the kinds of file it was asked for.
class MemoryFiles final : public engine::ContentFiles {
 public:
  // Each file is keyed by the new folder joined with its path below the old one: with `as` = /x,
  // from/a/b.json is stored as /x/a/b.json. Linked folders are followed, so content that the
  // fixture only links to is copied too.
  MemoryFiles(const fs::path& from, const fs::path& as) {
    for (const auto& entry : fs::recursive_directory_iterator(from, fs::directory_options::follow_directory_symlink)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files_[(as / entry.path().lexically_relative(from)).string()] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  bool read(const fs::path& file, std::uintmax_t maxBytes, std::string& bytes, std::string& problem) const override {
    // Keys are stored as built while lookups are normalised, so `as` must already be in normal
    // form. A request for dir/../a.json then finds a.json.
    auto found = files_.find(file.lexically_normal().string());
    if (found == files_.end()) {
      problem = "cannot open the file";
      return false;
    }
    // The limit is inclusive: a file of exactly maxBytes bytes is handed over.
    if (found->second.size() > maxBytes) {
      problem = "too large";
      return false;
    }
    // Noted only after both refusals, so a kind appears in the set only when a file of it was
    // really delivered.
    read_.insert(file.extension().string());
    bytes = found->second;
    return true;
  }
  bool read(const fs::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
            std::string& problem) const override {
    std::string text;
    // Going through the text overload keeps the lookup, the limit and the noting the same for
    // both; on failure `bytes` is left as it was.
    if (!read(file, maxBytes, text, problem)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
  }
  bool exists(const fs::path& file) const override { return files_.count(file.lexically_normal().string()) > 0; }

  std::set<std::string> kindsRead() const { return read_; }

 private:
  std::map<std::string, std::string> files_;
  mutable std::set<std::string> read_;  // noted from the loading threads one at a time
};

// Stands in for the run's output, which this test does not look at; it judges by the result code,
// the log and the kinds read.
void ignore(std::string_view) {}

// Sets the reader for one test and puts the disk's back after it.
struct UseFiles {
  // Only the address is passed on, so the reader must outlive this object.
  explicit UseFiles(const engine::ContentFiles& files) { engine::setContentFiles(&files); }
  ~UseFiles() { engine::setContentFiles(nullptr); }
};

TEST(ContentFiles, AGameIsPlayedFromTheReaderAlone) {
  test::TempFolder folder;
  const fs::path content = "/no-such-disk-folder/content";
  MemoryFiles memory(fs::path(TEST_FIXTURES) / "dialog", content);
  // Declared after `memory`, so it is destroyed first and the reader is uninstalled while it still
  // exists.
  const UseFiles use(memory);
  // The unnamed stream closes at the end of the statement, so the script is completely on disk
  // before the run opens it.
  std::ofstream(folder.path() / "s.script")
      << "frames 2\ntap-object Menu/Canvas/NewGame\nuntil-scene Study\nframes 1\nkey space\nframes 1\n"
         "expect Study/DialogCanvas/Panel/Text DialogSystem.index 4\n";
  runner::Options options;
  options.headless = true;
  options.contentDir = content;
  options.dataDir = folder.path() / "data";
  options.language = "en";
  options.script = (folder.path() / "s.script").string();
  engine::log::Capture log;
  ASSERT_EQ(runner::run(options, runner::Output::bind<&ignore>(), log), 0) << log.text();
  // Errors are looked for separately from the result code, so a run that ends with 0 but logged an
  // error still fails here.
  for (const engine::log::Line& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
  // The game's settings and scenes, pictures, sounds, the font, the dialog scripts and the table.
  EXPECT_EQ(memory.kindsRead(), (std::set<std::string>{".csv", ".json", ".ogg", ".otf", ".png", ".txt", ".wav"}));
}

// The reader of the phone's package, on the desktop: SDL's RWops over memory stand in for the
// package's assets.
SDL_RWops* openFromMemory(const char* path) {
  // Static because SDL_RWFromConstMem does not copy: the bytes must stay alive for as long as a
  // stream reads them.
  static const std::string picture(300, 'p');
  if (std::string_view(path) == "content/picture.png")
    return SDL_RWFromConstMem(picture.data(), static_cast<int>(picture.size()));
  if (std::string_view(path) == "content/broken.png") {
    // A stream of 300 bytes whose reads fail after the first 100, as SDL reports it: a read of none.
    SDL_RWops* stream = SDL_AllocRW();
    // Serves as the "already read" flag: null until the first read succeeds, then set to the
    // stream itself.
    stream->hidden.unknown.data1 = nullptr;
    stream->size = [](SDL_RWops*) -> Sint64 { return 300; };
    stream->read = [](SDL_RWops* self, void* into, size_t size, size_t count) -> size_t {
      // A request for under 100 bytes also gets nothing, since the memset below would write past
      // its buffer.
      if (self->hidden.unknown.data1 || size * count < 100) return 0;
      self->hidden.unknown.data1 = self;
      std::memset(into, 'b', 100);
      // SDL counts objects, not bytes: with size 1 this is 100, with size 4 it is 25.
      return 100 / size;
    };
    // The stream came from SDL_AllocRW, so its own close has to free it.
    stream->close = [](SDL_RWops* self) {
      SDL_FreeRW(self);
      return 0;
    };
    return stream;
  }
  return nullptr;
}

TEST(SdlContentFiles, ReadWhatTheirOpenerGivesAndRefuseTheRest) {
  const engine::SdlContentFiles files(&openFromMemory);
  std::vector<uint8_t> bytes;
  std::string problem;
  ASSERT_TRUE(files.read("content/picture.png", 1000, bytes, problem)) << problem;
  EXPECT_EQ(bytes, std::vector<uint8_t>(300, 'p'));
  EXPECT_TRUE(files.exists("content/picture.png"));

  struct Refusal {
    const char* file;
    std::uintmax_t maxBytes;
    const char* problem;
  };
  // `problem` is shared by all rounds, so each refusal must replace the text of the one before.
  // The limit of 299 is one byte short of the picture's 300. The opener does not know the name
  // with the newline either, so only the message shows that it was refused for its name.
  for (const Refusal& r :
       {Refusal{"content/missing.png", 1000, "cannot open the file"},
        Refusal{"content/picture.png", 299, "300 bytes, larger than the 299 bytes allowed"},
        Refusal{"content/picture.png\n", 1000, "the name holds a control character"},
        Refusal{"content/broken.png", 1000, "cannot read the file: it ended after 100 of its 300 bytes"}}) {
    std::string text;
    EXPECT_FALSE(files.read(r.file, r.maxBytes, text, problem)) << r.file;
    EXPECT_EQ(problem, r.problem) << r.file;
  }
  EXPECT_FALSE(files.exists("content/missing.png"));
}

// Kept outside the tests because the sink is a plain function with no object to store lines in.
std::vector<std::string> sunk;
void sink(engine::log::Level level, std::string_view text) {
  sunk.push_back((level == engine::log::Level::Error ? "error: " : "info: ") + std::string(text));
}

TEST(Log, ASinkTakesThePrintedLinesEscaped) {
  sunk.clear();
  engine::log::setSink(&sink);
  engine::log::info("one");
  // The newline must arrive as the four characters \x0a, so that one message stays one line.
  engine::log::error("two\nlines");
  engine::log::setSink(nullptr);
  EXPECT_EQ(sunk, (std::vector<std::string>{"info: one", "error: two\\x0alines"}));
}

TEST(SdlServices, TakeOverContentAndTheLogAsOnThePhone) {
  engine::useSdlServices();
  engine::log::info("through SDL_Log");
  // SDL's own opener reads the desktop's files.
  std::string text, problem;
  EXPECT_TRUE(engine::contentFiles().read(fs::path(TEST_FIXTURES) / "window" / "game.json", 4096, text, problem))
      << problem;
  // A dynamic_cast of a pointer gives null for another type, so this checks which kind of reader
  // is installed.
  EXPECT_NE(dynamic_cast<const engine::SdlContentFiles*>(&engine::contentFiles()), nullptr);
  engine::setContentFiles(nullptr);
  engine::log::setSink(nullptr);
  // Setting nullptr brings back the disk reader instead of leaving none.
  EXPECT_NE(dynamic_cast<const engine::DiskContentFiles*>(&engine::contentFiles()), nullptr);
}

}  // namespace
