/*
 * Loads one fixture scene and checks that references, enum values and flags arrive on its live
 * components, then clicks one item by name to show that the loaded objects work together.
 */
#include <gtest/gtest.h>

#include "game/core/event_handler.h"
#include "game/game_components.h"
#include "game/interaction/changepic.h"
#include "game/interaction/item.h"
#include "game/interaction/object_change.h"
#include "game/interaction/object_in_sur_open.h"
#include "game/inventory/inventory_manager.h"
#include "game/puzzles/mini_game.h"
#include "support/fixture_content.h"

namespace {

TEST(GameSceneFile, TheInteractionInventoryAndPuzzleTypesLoadFromAScene) {
  // The bus is reached through static calls and outlives a test, so it is reset before the content
  // is built and again at the end.
  EventHandler::Reset();
  test::FixtureContent content({"Clickables"});
  registerGameComponents(content.registry);
  ASSERT_EQ(content.loadError("Clickables"), "");
  ASSERT_TRUE(content.engine->launch());
  engine::Engine& e = *content.engine;

  auto* inventory = e.findObject("Clickables/Inventory")->getComponent<InventoryManager>();
  ASSERT_NE(inventory->itemData, nullptr);
  EXPECT_EQ(inventory->itemData->itemDetailsList.size(), 2u);
  EXPECT_NE(inventory->slotUI, nullptr);
  EXPECT_EQ(e.findObject("Clickables/Key")->getComponent<ObjectChange>()->gameData->gameName, "S1_RealKey");
  EXPECT_EQ(e.findObject("Clickables/Flowers")->getComponent<Changepic>()->requireItem04, ItemName::handuse);
  EXPECT_TRUE(e.findObject("Clickables/Chest")->getComponent<ObjectInSurOpen>()->isDone);
  EXPECT_EQ(e.findObject("Clickables/Puzzle")->getComponent<MiniGame>()->gameName, "S1_RealKey");
  EXPECT_FALSE(e.findObject("Clickables/Book")->activeSelf()) << "the shelf hides its book when it wakes";

  // The click goes through the registry by component and method name, with no argument; on failure
  // the text in error becomes the test's message.
  std::string error;
  EXPECT_TRUE(content.registry.call(*e.findObject("Clickables/Heart"), "Item", "ItemClicked", std::nullopt, error))
      << error;
  // One click must do both halves of a pick-up: Heart enters the inventory's list and the clicked
  // object hides itself.
  EXPECT_EQ(inventory->itemList, std::vector<ItemName>{ItemName::Heart});
  EXPECT_FALSE(e.findObject("Clickables/Heart")->activeSelf());
  EventHandler::Reset();
}

}  // namespace
