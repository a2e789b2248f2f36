/*
 * Checks the audio decoders against fixture files with known sine waves and against WAV bytes
 * assembled in memory. The builders nest: put16 and put32 append numbers, chunk wraps a body in an
 * id and a size, Fmt makes the format chunk, and riff joins chunks under the outer header. A
 * corrupt case can therefore spoil one value and leave the rest consistent. The decoders return
 * false and fill an error string on failure, and the tests check both. The last tests work on
 * files, covering error names, the choice between WAV and Ogg, and the shipped sounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_decoder.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using Bytes = std::vector<uint8_t>;

const fs::path kFixtures = fs::path(TEST_FIXTURES) / "audio";

// A file that cannot be opened gives an empty vector, not an error.
Bytes readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& file, const Bytes& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete when a decoder opens it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder under the system's temporary folder, removed afterwards.
struct TempDir {
  // Needs a running test, because current_test_info() is null outside one; create a TempDir only
  // inside a test body.
  fs::path path =
      fs::temp_directory_path() / ("audio_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(path); }
  // Also runs when a failed ASSERT returns early from the test.
  ~TempDir() { fs::remove_all(path); }
};

// The fixtures hold 0.5 * sin(2 pi f i / rate) with f = 440 Hz on the first channel and 660 Hz
// on the second; see tools/make_sounds.py.
float expectedSample(size_t frame, int channel, int rate) {
  // The phase is computed in double and only the result is narrowed. Rounding a sample of at most
  // 0.5 to float costs about 1.5e-8, well inside the 1e-7 allowed for the float fixture.
  return static_cast<float>(0.5 * std::sin(2 * M_PI * (440 + 220 * channel) * static_cast<double>(frame) / rate));
}

struct FixtureCase {
  const char* file;
  int channels;
  int rate;
  size_t frames;
  // Zero selects the level check. The PCM rows allow one step of their format, such as 1/127 for
  // 8-bit samples.
  float tolerance;  // per sample; lossy Vorbis is checked by its level instead
  friend void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }
};

class DecodeFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(DecodeFixture, ExactFramesAndSamples) {
  const FixtureCase& c = GetParam();
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(engine::decodeAudioFile(kFixtures / c.file, clip, error)) << error;
  EXPECT_EQ(clip.name, fs::path(c.file).stem().string());
  EXPECT_EQ(clip.channels, c.channels);
  EXPECT_EQ(clip.sampleRate, c.rate);
  // Fatal, because the loops below index the samples by this frame count.
  ASSERT_EQ(clip.frames(), c.frames);
  EXPECT_EQ(clip.samples.size(), c.frames * static_cast<size_t>(c.channels));
  // For the first fixture this is 441 / 22050 = 0.02 seconds.
  EXPECT_DOUBLE_EQ(clip.length(), static_cast<double>(c.frames) / c.rate);
  if (c.tolerance > 0) {
    // Samples are interleaved by frame: in a stereo clip, frame 3 of the second channel is sample
    // 3 * 2 + 1 = 7.
    for (size_t f = 0; f < c.frames; ++f)
      for (int ch = 0; ch < c.channels; ++ch)
        ASSERT_NEAR(clip.samples[f * c.channels + ch], expectedSample(f, ch, c.rate), c.tolerance)
            << "frame " << f << " channel " << ch;
  } else {
    // A sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2) on every channel.
    for (int ch = 0; ch < c.channels; ++ch) {
      double sum = 0;
      for (size_t f = 0; f < c.frames; ++f)
        sum += clip.samples[f * c.channels + ch] * clip.samples[f * c.channels + ch];
      // The expected level is about 0.354, so anything from 0.324 to 0.384 passes. That allows for
      // lossy coding but catches a silent channel or a wrong scale.
      EXPECT_NEAR(std::sqrt(sum / c.frames), 0.5 / std::sqrt(2.0), 0.03) << "channel " << ch;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodeFixture,
                         testing::Values(FixtureCase{"mono_u8.wav", 1, 22050, 441, 1.0f / 127},
                                         FixtureCase{"stereo_s16.wav", 2, 44100, 1000, 1.0f / 32767},
                                         FixtureCase{"mono_f32.wav", 1, 8000, 300, 1e-7f},
                                         FixtureCase{"mono.ogg", 1, 22050, 2205, 0},
                                         FixtureCase{"stereo.ogg", 2, 44100, 1500, 0}));

// Building WAV files piece by piece, so each corrupt case says what it changes.

void put16(Bytes& b, uint16_t v) {
  // RIFF numbers are stored low byte first, and the cast keeps just the low eight bits: 0x1234
  // becomes 34 12.
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v));
  put16(b, static_cast<uint16_t>(v >> 16));
}
// A declared size replaces only the number in the header; the body is written unchanged, which is
// how the cases make a chunk lie about its length. The id must have at least four characters,
// since four are copied without a check.
Bytes chunk(const char* id, const Bytes& body, std::optional<uint32_t> declared = {}) {
  Bytes b(id, id + 4);
  put32(b, declared.value_or(static_cast<uint32_t>(body.size())));
  b.insert(b.end(), body.begin(), body.end());
  // Chunks start at even offsets. The pad byte is left out of the declared size, so a 3-byte body
  // declares 3 and takes 8 + 3 + 1 = 12 bytes.
  if (body.size() % 2) b.push_back(0);
  return b;
}
// The defaults describe valid 16-bit stereo PCM, so a case names only the fields it changes.
// Designated initializers must follow the declaration order: tag, channels, rate, bits,
// blockAlign.
struct Fmt {
  uint16_t tag = 1, channels = 2;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  std::optional<uint16_t> blockAlign = std::nullopt;
  Bytes bytes() const {
    // Unless overridden, the block size follows from the format: 2 channels * 16 bits / 8 = 4
    // bytes per frame. An override also changes the byte rate written below, which is computed
    // from the same value.
    const uint16_t align = blockAlign.value_or(static_cast<uint16_t>(channels * bits / 8));
    Bytes b;
    put16(b, tag);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * align);
    put16(b, align);
    put16(b, bits);
    return chunk("fmt ", b);
  }
};
// The RIFF size counts what follows it, starting with "WAVE", so a correct one is the file length
// minus 8.
Bytes riff(const std::vector<Bytes>& chunks, std::optional<uint32_t> declared = {}) {
  Bytes body = {'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b = {'R', 'I', 'F', 'F'};
  put32(b, declared.value_or(static_cast<uint32_t>(body.size())));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}
// Four bytes per frame fits only the default format of Fmt; ten frames make 40 bytes.
Bytes frames16(size_t count) { return Bytes(count * 4, 0x11); }
// Takes its own copy, so the source bytes stay whole. A size beyond the end would add zeros
// instead of cutting.
Bytes cut(Bytes b, size_t size) {
  b.resize(size);
  return b;
}

struct CorruptCase {
  const char* name;
  Bytes bytes;
  const char* problem;  // part of the error line
  // Keeps the test framework from printing the raw bytes of a case, which run to more than 600000
  // in the longest.
  friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class CorruptWav : public testing::TestWithParam<CorruptCase> {};

// The error must stay on one line even when the damaged bytes include a line break, as the id in
// UnprintableChunkId does; it is shown as "?".
TEST_P(CorruptWav, FailsWithOneLine) {
  const CorruptCase& c = GetParam();
  AudioClip clip;
  std::string error;
  EXPECT_FALSE(engine::decodeWav(c.bytes, clip, error));
  EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The valid file that some cases damage. Its RIFF size is 4 for "WAVE", 24 for the fmt chunk and
// 48 for the data chunk, 76 in total; the data chunk begins at byte 12 + 24 = 36. The messages
// expected below depend on these numbers.
const Bytes kGood = riff({Fmt{}.bytes(), chunk("data", frames16(10))});

// Where a case is about the format, the data still fits it, so that only the named fault is
// present: three channels and 24 bits each get 6 bytes, one whole frame. In ChunkHeaderCutOff the
// chunks before it end at byte 12 + 24 + 12 = 48, and 5 bytes are too few for an 8-byte header.
// TooLong holds 601000 one-byte frames at 1000 Hz, which is 601 seconds, one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptWav,
    testing::Values(
        CorruptCase{"Empty", {}, "too short"},
        CorruptCase{"HeaderCutOff", cut(kGood, 20), "RIFF size 76 does not fit the file's 20 bytes"},
        CorruptCase{"NotRiff",
                    [] {
                      Bytes b = kGood;
                      // Byte 3 is the last letter of "RIFF".
                      b[3] = 'X';
                      return b;
                    }(),
                    "not a RIFF/WAVE file"},
        CorruptCase{"NotWave",
                    [] {
                      Bytes b = kGood;
                      // Byte 8 is the first letter of "WAVE", right after the RIFF size.
                      b[8] = 'A';
                      return b;
                    }(),
                    "not a RIFF/WAVE file"},
        CorruptCase{"RiffSizePastTheEnd", riff({Fmt{}.bytes(), chunk("data", frames16(10))}, 1000), "does not fit"},
        CorruptCase{"RiffSizeTooSmall", riff({Fmt{}.bytes()}, 2), "does not fit"},
        CorruptCase{"DataSizePastTheEnd", riff({Fmt{}.bytes(), chunk("data", frames16(10), 400)}),
                    "chunk \"data\" at byte 36 declares 400 bytes but only 40 remain"},
        CorruptCase{"HugeDataSize", riff({Fmt{}.bytes(), chunk("data", frames16(10), 0xFFFFFFFF)}),
                    "declares 4294967295"},
        CorruptCase{"HugeFmtSize", riff({chunk("fmt ", {}, 0xFFFFFFF0)}), "chunk \"fmt \" at byte 12 declares"},
        CorruptCase{"UnprintableChunkId", riff({chunk("\x01\xff\n ", {}, 99)}), "chunk \"??? \""},
        CorruptCase{"ChunkHeaderCutOff",
                    riff({Fmt{}.bytes(), chunk("data", frames16(1)), Bytes{'L', 'I', 'S', 'T', 0}}),
                    "chunk header at byte 48 is cut off"},
        CorruptCase{"FmtTooShort", riff({chunk("fmt ", Bytes(14, 1)), chunk("data", frames16(1))}),
                    "fmt chunk: 14 bytes"},
        CorruptCase{"ZeroChannels", riff({Fmt{.channels = 0}.bytes(), chunk("data", frames16(1))}), "0 channels"},
        CorruptCase{"ThreeChannels", riff({Fmt{.channels = 3}.bytes(), chunk("data", Bytes(6, 0))}), "3 channels"},
        CorruptCase{"Compressed", riff({Fmt{.tag = 2}.bytes(), chunk("data", frames16(1))}), "sample format 2"},
        CorruptCase{"Pcm24", riff({Fmt{.bits = 24}.bytes(), chunk("data", Bytes(6, 0))}), "24 bits per sample"},
        CorruptCase{"Float16", riff({Fmt{.tag = 3}.bytes(), chunk("data", frames16(1))}), "16 bits per sample"},
        CorruptCase{"ZeroRate", riff({Fmt{.rate = 0}.bytes(), chunk("data", frames16(1))}), "sample rate 0 Hz"},
        CorruptCase{"BlockAlignWrong", riff({Fmt{.blockAlign = 3}.bytes(), chunk("data", frames16(1))}),
                    "block size 3"},
        CorruptCase{"PartialFrame", riff({Fmt{}.bytes(), chunk("data", Bytes(6, 0))}),
                    "not a whole number of 4-byte frames"},
        CorruptCase{"DataBeforeFmt", riff({chunk("data", frames16(1)), Fmt{}.bytes()}),
                    "data chunk before the fmt chunk"},
        CorruptCase{"SecondFmt", riff({Fmt{}.bytes(), Fmt{}.bytes(), chunk("data", frames16(1))}), "second fmt chunk"},
        CorruptCase{"SecondData", riff({Fmt{}.bytes(), chunk("data", frames16(1)), chunk("data", frames16(1))}),
                    "second data chunk"},
        CorruptCase{"NoFmt", riff({chunk("LIST", Bytes(4, 0))}), "no fmt chunk"},
        CorruptCase{"NoData", riff({Fmt{}.bytes()}), "no data chunk"},
        CorruptCase{"TooLong",
                    riff({Fmt{.channels = 1, .rate = 1000, .bits = 8}.bytes(), chunk("data", Bytes(601000, 128))}),
                    "longer than the 600 seconds"}));

// Tries each length from zero to one byte short. Whatever the cut hits, the file no longer holds
// what its headers declare, so none of them may decode.
TEST(Wav, EveryTruncationOfAGoodFileFails) {
  const Bytes good = readBytes(kFixtures / "stereo_s16.wav");
  for (size_t size = 0; size < good.size(); ++size) {
    AudioClip clip;
    std::string error;
    ASSERT_FALSE(engine::decodeWav(std::span(good.data(), size), clip, error)) << size;
  }
}

TEST(Wav, SkipsOtherChunksHonoursPaddingAndToleratesAMissingFinalPad) {
  const Bytes mono8 = Fmt{.channels = 1, .bits = 8}.bytes();
  AudioClip clip;
  std::string error;
  // An odd-sized chunk is followed by its pad byte before the next one.
  ASSERT_TRUE(engine::decodeWav(riff({chunk("LIST", Bytes(3, 7)), mono8, chunk("data", {0, 128, 255})}), clip, error))
      << error;
  // 8-bit WAV samples are unsigned with their middle at 128, so a byte b reads as (b - 128) / 128:
  // 0 gives -1, 128 gives 0 and 255 gives 127/128. These are exact in float, which allows
  // comparing for equality.
  EXPECT_EQ(clip.samples, (std::vector<float>{-1.0f, 0.0f, 127.0f / 128}));
  // Writers often end the file right after an odd-sized last chunk.
  Bytes noPad = riff({mono8, chunk("data", {128, 128, 128})});
  noPad.pop_back();
  // Byte 4 is the low byte of the RIFF size. Lowering it from 40 to 39 matches the dropped pad
  // byte; otherwise the file would fail for a size that does not fit.
  noPad[4] -= 1;
  ASSERT_TRUE(engine::decodeWav(noPad, clip, error)) << error;
  EXPECT_EQ(clip.frames(), 3u);
  // Bytes after the declared RIFF size are not part of the file.
  Bytes trailing = riff({mono8, chunk("data", {128, 128})});
  // The RIFF size is left as it was, so these five bytes lie outside the declared file.
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0xff});
  ASSERT_TRUE(engine::decodeWav(trailing, clip, error)) << error;
  EXPECT_EQ(clip.frames(), 2u);
}

TEST(Wav, FloatNanAndInfinityReadAsSilence) {
  Bytes data;
  for (float f : {0.25f, NAN, INFINITY, -0.5f}) {
    uint32_t raw;
    // Copies the bit pattern of the float, so that NaN and infinity reach the file unchanged and
    // put32 can fix the byte order.
    std::memcpy(&raw, &f, 4);
    put32(data, raw);
  }
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(
      engine::decodeWav(riff({Fmt{.tag = 3, .channels = 1, .bits = 32}.bytes(), chunk("data", data)}), clip, error))
      << error;
  // NaN is unequal to itself, so this comparison can only succeed if the decoder replaced it.
  EXPECT_EQ(clip.samples, (std::vector<float>{0.25f, 0, 0, -0.5f}));
}

TEST(Vorbis, DamagedDataFailsOrDecodesWithoutOverread) {
  const Bytes good = readBytes(kFixtures / "mono.ogg");
  AudioClip clip;
  std::string error;
  EXPECT_FALSE(engine::decodeVorbis(std::span(good.data(), 100), clip, error));
  Bytes garbage = good;
  // The first 28 bytes stay, among them the 27-byte header of the first Ogg page, so the data
  // still begins like an Ogg file and the damage is met further in. The pattern is computed, not
  // random, so a failure can be repeated.
  for (size_t i = 28; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131);
  EXPECT_FALSE(engine::decodeVorbis(garbage, clip, error));
  EXPECT_FALSE(engine::decodeVorbis(Bytes{'O', 'g', 'g', 'S'}, clip, error));
  EXPECT_EQ(error, "not Ogg Vorbis data");
  // A file cut anywhere either fails or gives no more than it holds; sanitizer builds check
  // that nothing outside the bytes is read.
  for (size_t size = 0; size < good.size(); size += 97) {
    std::string e;
    // Either result is accepted for a cut file; on success the clip may hold at most the 2205
    // frames of the whole fixture.
    if (engine::decodeVorbis(std::span(good.data(), size), clip, e)) {
      EXPECT_LE(clip.frames(), 2205u) << size;
    }
  }
}

TEST(AudioFile, ErrorsNameTheFileInOneLine) {
  TempDir dir;
  AudioClip clip;
  std::string error;
  // Without a fourth argument the error begins with the path itself; the calls below pass a name,
  // and that is shown instead.
  EXPECT_FALSE(engine::decodeAudioFile(dir.path / "absent.wav", clip, error));
  EXPECT_EQ(error, (dir.path / "absent.wav").string() + ": cannot open the file");

  writeBytes(dir.path / "text.wav", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(engine::decodeAudioFile(dir.path / "text.wav", clip, error, "Resources/Music/SE/text.wav"));
  EXPECT_EQ(error, "Resources/Music/SE/text.wav: neither a WAV nor an Ogg Vorbis file");

  // The header still declares 478 bytes, so the file is recognized as WAV and then refused for its
  // size.
  writeBytes(dir.path / "cut.wav", cut(readBytes(kFixtures / "mono_u8.wav"), 40));
  EXPECT_FALSE(engine::decodeAudioFile(dir.path / "cut.wav", clip, error, "cut.wav"));
  EXPECT_EQ(error, "cut.wav: RIFF size 478 does not fit the file's 40 bytes");
  // The same clip went through the three failing calls, and none of them left samples in it.
  EXPECT_TRUE(clip.samples.empty());
}

// The frame counts tell which file was read: the WAV fixture has 441 frames and the Ogg fixture
// 1500. The path is passed without an extension.
TEST(AudioFile, LoadTriesWavThenOgg) {
  TempDir dir;
  fs::copy_file(kFixtures / "mono_u8.wav", dir.path / "both.wav");
  fs::copy_file(kFixtures / "stereo.ogg", dir.path / "both.ogg");
  fs::copy_file(kFixtures / "stereo.ogg", dir.path / "music.ogg");
  std::string error;

  auto both = engine::loadAudioClip(dir.path / "both", error);
  ASSERT_TRUE(both) << error;
  EXPECT_EQ(both->name, "both");
  EXPECT_EQ(both->frames(), 441u);

  auto music = engine::loadAudioClip(dir.path / "music", error);
  ASSERT_TRUE(music) << error;
  EXPECT_EQ(music->frames(), 1500u);

  EXPECT_FALSE(engine::loadAudioClip(dir.path / "none", error));
  EXPECT_EQ(error, (dir.path / "none").string() + ": no .wav or .ogg file");

  // A broken WAV is reported, not passed over for an Ogg file of the same name.
  writeBytes(dir.path / "music.wav", {'R', 'I', 'F', 'F'});
  EXPECT_FALSE(engine::loadAudioClip(dir.path / "music", error));
  EXPECT_EQ(error, (dir.path / "music.wav").string() + ": too short for a RIFF/WAVE header (4 bytes)");
}

TEST(AudioFile, ShippedSoundsAllDecode) {
  const fs::path music = fs::path(CONTENT_DIR) / "Resources" / "Music";
  size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(music)) {
    if (!entry.is_regular_file()) continue;
    AudioClip clip;
    std::string error;
    EXPECT_TRUE(engine::decodeAudioFile(entry.path(), clip, error)) << error;
    EXPECT_GT(clip.frames(), 0u) << entry.path();
    ++count;
  }
  // A fixed count keeps an emptied folder from passing unnoticed, and it has to be updated when a
  // sound is added or removed.
  EXPECT_EQ(count, 49u);
}

}  // namespace
