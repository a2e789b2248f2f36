/*
 * Covers how resources are found, decoded, shared and refused. The first tests read fixture
 * content: they ask for a path as a certain kind and check the object, or the null and the
 * message, that comes back. The last two register a slow loader that counts its calls, then ask
 * from many threads and through worker pools, to show that overlapping requests share one decode
 * and that a decode lost with its pool can be queued again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/worker_pool.h"
#include "engine/base/log.h"
#include "support/fixture_content.h"
#include "support/temp_folder.h"

namespace {

using test::FixtureContent;
using test::ItemList;
using test::Probe;

TEST(Resources, ADataAssetIsLoadedOnceAndShared) {
  FixtureContent content({"Good"});
  ASSERT_TRUE(content.engine->launch());
  auto* room = content.engine->findObject("Good/Room")->getComponent<Probe>();
  auto* hall = content.engine->findObject("Good/Hall")->getComponent<Probe>();
  ASSERT_NE(room->items, nullptr);
  // Compares pointers, not contents: both scene fields and the direct load below must hold the
  // very same object.
  EXPECT_EQ(room->items, hall->items);
  EXPECT_EQ(content.resources.load<ItemList>("Datas/Items"), room->items);
  EXPECT_EQ(room->items->version, 3);
  EXPECT_EQ(room->items->items, (std::vector<std::string>{"BoxKey", "Lamp"}));
  EXPECT_EQ(room->items->mood, test::Mood::Angry);
  EXPECT_EQ(room->items->resourcePath(), "Datas/Items");
}

TEST(Resources, TextAssetsKeepNameAndText) {
  FixtureContent content;
  auto intro = content.resources.load<const engine::TextAsset>("Dialog/intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->name(), "intro");
  EXPECT_EQ(intro->text(), "Hello\nworld\n");
  // The same JSON file is text for one kind and a data asset for another.
  auto asText = content.resources.load<engine::TextAsset>("Datas/Items");
  ASSERT_NE(asText, nullptr);
  EXPECT_NE(asText->text().find("\"ItemList\""), std::string::npos);
}

struct Missing {
  const char* path;
  const char* error;
};

class MissingResources : public testing::TestWithParam<Missing> {};

// A missing resource is an ordinary answer for load, so it stays silent; check returns the reason
// instead. The log is examined before check runs, so the silence is proved for load alone.
TEST_P(MissingResources, GiveNullAndNoLogLineButCheckSaysWhy) {
  FixtureContent content;
  engine::log::Capture capture;
  EXPECT_EQ(content.resources.load<engine::TextAsset>(GetParam().path), nullptr);
  EXPECT_TRUE(capture.lines().empty()) << capture.text();
  std::string error;
  EXPECT_EQ(content.resources.check<engine::TextAsset>(GetParam().path, error), nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The second row names an existing text with its extension, but these paths go without one, so
// nothing is found. From the third row on, the path itself is refused for its form: "..", a
// leading slash, an empty part or no text at all.
INSTANTIATE_TEST_SUITE_P(Table, MissingResources,
                         testing::Values(Missing{"Dialog/none", R"(resource "Dialog/none" not found)"},
                                         Missing{"Dialog/intro.txt", "not found"},
                                         Missing{"../game", "not a plain relative path"},
                                         Missing{"/etc/passwd", "not a plain relative path"},
                                         Missing{"Dialog//intro", "not a plain relative path"},
                                         Missing{"", "not a plain relative path"}));

TEST(Resources, ABadDataAssetGivesNullAndOneErrorLine) {
  FixtureContent content;
  engine::log::Capture capture;
  EXPECT_EQ(content.resources.load<ItemList>("Datas/Bad"), nullptr);
  // Asked for twice on purpose: the second request must give null again without logging the same
  // error again.
  EXPECT_EQ(content.resources.load<ItemList>("Datas/Bad"), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
  EXPECT_EQ(capture.lines()[0].text, "Resources/Datas/Bad.json:2:14: version: expected an integer, got string");
}

// The file's next field names the file itself. Loading has to notice that it is already under way
// and report it, or it would recurse without end.
TEST(Resources, ADataAssetThatRefersToItselfFails) {
  FixtureContent content;
  std::string error;
  EXPECT_EQ(content.resources.check<ItemList>("Datas/Loop", error), nullptr);
  EXPECT_EQ(error, "Resources/Datas/Loop.json:1:31: next: resource \"Datas/Loop\" refers back to itself");
}

class OtherList : public engine::DataAsset {};

TEST(Resources, ADataAssetOfAnotherTypeIsRefused) {
  FixtureContent content;
  // Registered so that OtherList is a known type and the refusal comes from the file holding an
  // ItemList.
  content.registry.dataAsset<OtherList>("OtherList");
  std::string error;
  EXPECT_EQ(content.resources.check<OtherList>("Datas/Items", error), nullptr);
  EXPECT_EQ(error, R"(resource "Datas/Items" is not of the kind asked for)");
}

}  // namespace

// A resource whose loader counts its calls and takes a while, so that askers overlap.
struct Counted : engine::Resource {};
// Atomic because the loader runs on pool threads and on asking threads. It outlives a single test,
// so each test that uses it sets it back to 0.
std::atomic<int> countedLoads{0};
std::shared_ptr<engine::Resource> loadCounted(const std::filesystem::path&, std::string_view, engine::Resources&,
                                              std::string&) {
  ++countedLoads;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return std::make_shared<Counted>();
}

TEST(Resources, ManyThreadsAskingForOneResourceShareOneDecode) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Resources");
  std::ofstream(folder.path() / "Resources" / "thing.cnt") << "x";
  engine::Resources resources(folder.path());
  resources.addLoader<Counted>({".cnt"}, &loadCounted);
  countedLoads = 0;
  // Sized before the threads start, so each one writes to its own slot without a lock and the
  // vector never reallocates under them.
  std::vector<std::shared_ptr<Counted>> got(16);
  {
    // Half the askers come through a worker pool's decode, half ask directly.
    engine::WorkerPool workers;
    std::vector<std::thread> askers;
    for (size_t i = 0; i < got.size(); ++i)
      askers.emplace_back([&, i] {
        // Odd askers queue a decode and then load at once, so their load can meet a decode that is
        // waiting, running or finished.
        if (i % 2) resources.decodeLater(typeid(Counted), "thing", workers);
        got[i] = resources.load<Counted>("thing");
      });
    // Joined inside the block, since the threads still use the pool that ends with it.
    for (std::thread& asker : askers) asker.join();
  }
  EXPECT_EQ(countedLoads, 1);
  EXPECT_TRUE(resources.decoded(typeid(Counted), "thing"));
  for (const auto& resource : got) EXPECT_EQ(resource, got.front());
  // Needed as well as the comparison above, which sixteen null pointers would also pass.
  ASSERT_NE(got.front(), nullptr);
}

TEST(Resources, ADecodeDroppedWithItsPoolIsQueuedAgainByTheNextAsker) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Resources");
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    std::ofstream(folder.path() / "Resources" / (std::string(name) + ".cnt")) << "x";
  engine::Resources resources(folder.path());
  resources.addLoader<Counted>({".cnt"}, &loadCounted);
  countedLoads = 0;
  {
    // One thread, busy with the first decode when the pool goes: the others are dropped.
    engine::WorkerPool workers(1);
    // Queueing six names takes far less than the 20 ms of one decode, so the pool is destroyed
    // with most of them still waiting.
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) resources.decodeLater(typeid(Counted), name, workers);
  }
  EXPECT_LT(countedLoads, 6);
  engine::WorkerPool workers;
  // Names dropped with the first pool must not still count as queued, or this call would skip them
  // and "f", the last in line, would never be decoded.
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) resources.decodeLater(typeid(Counted), name, workers);
  // Polls for at least a second before giving up. It does not call load, which would decode "f"
  // itself and hide a lost request.
  for (int i = 0; i < 500 && !resources.decoded(typeid(Counted), "f"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(resources.decoded(typeid(Counted), "f"));
}
