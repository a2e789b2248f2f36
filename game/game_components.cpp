#include "game/game_components.h"

#include "game/audio/sound_manager.h"
#include "game/audio/sound_methods.h"
#include "game/core/core_types.h"
#include "game/dialog/dialog_system.h"
#include "game/dialog/dialog_type_system.h"
#include "game/dialog/text_highlighter.h"
#include "game/flow/game_manager.h"
#include "game/flow/menu.h"
#include "game/flow/object_manager.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/set_drag.h"
#include "game/flow/set_manager.h"
#include "game/flow/transition_manager.h"
#include "game/interaction/changepic.h"
#include "game/interaction/cursor_manager.h"
#include "game/interaction/delete.h"
#include "game/interaction/empty_click_gui.h"
#include "game/interaction/interactive.h"
#include "game/interaction/item.h"
#include "game/interaction/object_change.h"
#include "game/interaction/object_in_sur_open.h"
#include "game/interaction/openwithout_flash.h"
#include "game/interaction/teleport.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/inventory_ui.h"
#include "game/inventory/item_data_list.h"
#include "game/inventory/item_details.h"
#include "game/inventory/item_tooltip.h"
#include "game/inventory/settle_bag.h"
#include "game/inventory/slot_ui.h"
#include "game/localization/change_view.h"
#include "game/localization/localization_data.h"
#include "game/localization/localization_table.h"
#include "game/localization/set_text_alignment.h"
#include "game/localization/ui_text_localize.h"
#include "game/puzzles/book_shelf_onfinish.h"
#include "game/puzzles/mini_game.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/mini_game_sq.h"

void registerGameComponents(engine::Registry& reg) {
  registerCoreTypes(reg);
  registerSaveLoadManager(reg);
  registerGameManager(reg);
  registerTransitionManager(reg);
  registerMenu(reg);
  registerSetManager(reg);
  registerSetDrag(reg);
  registerSoundManager(reg);
  registerSoundMethods(reg);
  registerObjectManager(reg);
  registerItemDetails(reg);
  registerItemDataList(reg);
  registerItemTooltip(reg);
  registerSlotUI(reg);
  registerInventoryUI(reg);
  registerSettleBag(reg);
  registerInventoryManager(reg);
  registerInteractive(reg);
  registerCursorManager(reg);
  registerItem(reg);
  registerTeleport(reg);
  registerDelete(reg);
  registerEmptyClickGUI(reg);
  registerChangepic(reg);
  registerObjectChange(reg);
  registerObjectInSurOpen(reg);
  registerOpenwithoutFlash(reg);
  registerMiniGameData(reg);
  registerMiniGameSQ(reg);
  registerMiniGame(reg);
  registerBookShelfOnfinish(reg);
  Lexora::registerLocalizationData(reg);
  Lexora::registerUITextLocalize(reg);
  registerChangeView(reg);
  registerSetTextAlignment(reg);
  registerDialogSystem(reg);
  registerDialogTypeSystem(reg);
  registerTextHighlighter(reg);
}

void addGameResourceLoaders(engine::Resources& resources) { Lexora::AddLocalizationTableLoader(resources); }

bool checkGameContent(engine::Resources& resources, std::string& error) {
  return Lexora::CheckLocalizationTable(resources, error);
}
