#include "engine/platform/durable_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileCalls;

// Runs in `folder` as the current folder, and goes back to the one before when it ends.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path before_;
};

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A data folder given relative to the current folder ("--data-dir data") is made and written
// into on the first try: the folder above its first new folder is the current one.
TEST(DurableFile, RelativeFoldersAreCreatedAndWrittenInto) {
  test::TempFolder folder;
  const InFolder here(folder.path());
  std::string problem;
  ASSERT_TRUE(engine::createFolders(FileCalls::system(), "data/SAVE", problem)) << problem;
  ASSERT_TRUE(engine::replaceFile(FileCalls::system(), "data/SAVE/data.sav", "saved", problem)) << problem;
  EXPECT_EQ(readText(folder.path() / "data" / "SAVE" / "data.sav"), "saved");
  // A bare file name lives in the current folder.
  ASSERT_TRUE(engine::replaceFile(FileCalls::system(), "top.txt", "top", problem)) << problem;
  EXPECT_EQ(readText(folder.path() / "top.txt"), "top");
  EXPECT_FALSE(fs::exists(folder.path() / "top.txt.tmp"));
}

// A crash can leave the temporary file behind, even as a hard link to a file of the player's:
// the new text goes to a file of its own, and the other file keeps what it held.
TEST(DurableFile, AStaleTemporaryFileIsReplacedWithoutTouchingWhatItIsLinkedTo) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "data.sav", outside = folder.path() / "backup.sav";
  std::ofstream(file) << "old";
  std::ofstream(outside) << "the player's";
  fs::create_hard_link(outside, file.string() + ".tmp");
  std::string problem;
  ASSERT_TRUE(engine::replaceFile(FileCalls::system(), file, "new", problem)) << problem;
  EXPECT_EQ(readText(file), "new");
  EXPECT_EQ(readText(outside), "the player's");
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

}  // namespace
