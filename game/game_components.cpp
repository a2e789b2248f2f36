/*
 * Connects the game's own types and aids to the engine at different stages of a launch. The type
 * list and the resource loader run while `GameContent` is being built, so both are in place before
 * its registry or resources can be reached from outside. The content check belongs after them,
 * because it loads the localization table. The player aids need a live engine, since they become
 * components in its holding scene. No state is kept here: the results go into the objects passed
 * in.
 */
#include "game/game_components.h"

#include "game/audio/sound_manager.h"
#include "game/audio/sound_methods.h"
#include "game/core/core_types.h"
#include "game/dialog/dialog_system.h"
#include "game/dialog/dialog_type_system.h"
#include "game/dialog/text_highlighter.h"
#include "game/effects/button_hover_and_click.h"
#include "game/effects/button_hover_effect.h"
#include "game/effects/calm_water_effect.h"
#include "game/effects/dia_cursor_tik.h"
#include "game/effects/fade_in_out_then_disable.h"
#include "game/effects/fade_with_image.h"
#include "game/effects/fade_pic.h"
#include "game/effects/fade_pic2.h"
#include "game/effects/fade_ui_element.h"
#include "game/effects/image_flash.h"
#include "game/effects/image_flash_and_grow.h"
#include "game/effects/image_random_movement.h"
#include "game/effects/image_shake.h"
#include "game/effects/image_zoom.h"
#include "game/effects/particle_manger.h"
#include "game/effects/sequential_activation.h"
#include "game/effects/smooth_breathing.h"
#include "game/effects/sprite_flash.h"
#include "game/effects/sprite_move_left.h"
#include "game/effects/sprite_shake.h"
#include "game/effects/sprite_zoom.h"
#include "game/effects/swing_then_disable.h"
#include "game/effects/title_awake.h"
#include "engine/engine.h"
#include "game/flow/back_key.h"
#include "game/flow/game_manager.h"
#include "game/flow/hidden_in_scenes.h"
#include "game/flow/menu.h"
#include "game/flow/object_manager.h"
#include "game/flow/save_load_manager.h"
#include "game/flow/save_on_background.h"
#include "game/flow/set_drag.h"
#include "game/flow/set_manager.h"
#include "game/flow/transition_manager.h"
#include "game/interaction/changepic.h"
#include "game/interaction/clickable_hints.h"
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
#include "game/puzzles/correct_sequential_input_puzzle.h"
#include "game/puzzles/correct_sequential_input_puzzle_glass.h"
#include "game/puzzles/correct_sequential_input_puzzle_snake.h"
#include "game/puzzles/correct_sequential_input_puzzle_snake_manager.h"
#include "game/puzzles/correct_sequential_input_puzzle_suit.h"
#include "game/puzzles/correct_sequential_manager.h"
#include "game/puzzles/interactable_object.h"
#include "game/puzzles/jig_saw_manager.h"
#include "game/puzzles/jig_saw_puzzle.h"
#include "game/puzzles/jig_saw_puzzle_box.h"
#include "game/puzzles/jig_saw_puzzle_color.h"
#include "game/puzzles/mini_game.h"
#include "game/puzzles/mini_game_data.h"
#include "game/puzzles/mini_game_sq.h"
#include "game/puzzles/position_controller.h"
#include "game/puzzles/puzzle_piece_button.h"
#include "game/puzzles/puzzles.h"
#include "game/puzzles/sequence_equal_jig_saw.h"
#include "game/puzzles/sequencial_input_controller.h"
#include "game/puzzles/tile_rotator.h"
#include "game/puzzles/tile_rotator_manager.h"
#include "game/scenes/active_three_objectt.h"
#include "game/scenes/bmtobg.h"
#include "game/scenes/s0_logic_end.h"
#include "game/scenes/s0_logic_video.h"
#include "game/scenes/s1_034ghost.h"
#include "game/scenes/s1_box_key_get.h"
#include "game/scenes/s1_door_click.h"
#include "game/scenes/s1_final_space.h"
#include "game/scenes/s1_heart_break.h"
#include "game/scenes/s1_hidden_door_click.h"
#include "game/scenes/s1_play_bgm01.h"
#include "game/scenes/s1_scissor.h"
#include "game/scenes/s1_searchbool.h"
#include "game/scenes/search_three_object.h"

// Hands `reg` to the registration functions in turn. A new type needs both its include and a call
// here: without the call the program still compiles, but this list does not make the type
// available to scene files.
void registerGameComponents(engine::Registry& reg) {
  registerCoreTypes(reg);
  registerSaveLoadManager(reg);
  registerGameManager(reg);
  // Exposes `startScene`, `fadeCanvasGroup` and `fadeDuration` to content. `canTransition` is not
  // a field, so it starts false and `Transition` drops requests until a `GamePlay` state event
  // arrives.
  registerTransitionManager(reg);
  registerMenu(reg);
  // Content refers to the strings registered inside, "SetManager", "setui" and "setStart", so
  // changing one of them means changing the scene files that use it.
  registerSetManager(reg);
  registerSetDrag(reg);
  registerHiddenInScenes(reg);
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
  // The calls from here to the snake manager need the namespace qualifier; other puzzle types,
  // such as `MiniGame` above and `TileRotator` below, register through global functions.
  Varnholt::Knotwork::registerPuzzles(reg);
  Varnholt::Knotwork::registerInteractableObject(reg);
  Varnholt::Knotwork::registerPositionController(reg);
  Varnholt::Knotwork::registerJigSawPuzzle(reg);
  Varnholt::Knotwork::registerJigSawPuzzleBox(reg);
  Varnholt::Knotwork::registerJigSawPuzzleColor(reg);
  Varnholt::Knotwork::registerJigSawManager(reg);
  Varnholt::Knotwork::registerSequencialInputController(reg);
  Varnholt::Knotwork::registerCorrectSequentialInputPuzzle(reg);
  Varnholt::Knotwork::registerCorrectSequentialInputPuzzleGlass(reg);
  Varnholt::Knotwork::registerCorrectSequentialInputPuzzleSnake(reg);
  Varnholt::Knotwork::registerCorrectSequentialInputPuzzleSuit(reg);
  Varnholt::Knotwork::registerCorrectSequentialManager(reg);
  Varnholt::Knotwork::registerCorrectSequentialInputPuzzleSnakeManager(reg);
  registerTileRotator(reg);
  registerTileRotatorManager(reg);
  registerPuzzlePieceButton(reg);
  registerSequenceEqualJigSaw(reg);
  // The localization table has no call in this list: it is a resource, read through the loader
  // that `addGameResourceLoaders` installs, not a type registered here.
  Lexora::registerLocalizationData(reg);
  Lexora::registerUITextLocalize(reg);
  registerChangeView(reg);
  // Effects are registered in two runs, this one and the one from `registerFadePic` to
  // `registerImageFlash`. Look through both before adding an effect, so that it is not entered
  // twice.
  registerButtonHoverAndClick(reg);
  registerButtonHoverEffect(reg);
  registerFadeInOutThenDisable(reg);
  registerFadeWithImage(reg);
  registerImageFlashAndGrow(reg);
  registerImageRandomMovement(reg);
  registerImageShake(reg);
  registerImageZoom(reg);
  registerSequentialActivation(reg);
  registerSwingThenDisable(reg);
  registerSpriteMoveLeft(reg);
  registerSpriteZoom(reg);
  registerTitleAwake(reg);
  registerCalmWaterEffect(reg);
  registerSpriteShake(reg);
  registerSmoothBreathing(reg);
  registerDiaCursorTik(reg);
  registerParticleManger(reg);
  registerSetTextAlignment(reg);
  registerDialogSystem(reg);
  registerDialogTypeSystem(reg);
  registerTextHighlighter(reg);
  registerFadePic(reg);
  registerFadePic2(reg);
  registerFadeUIElement(reg);
  registerSpriteFlash(reg);
  registerImageFlash(reg);
  // From here to the end come the types whose headers are under game/scenes.
  registerS0_logicVideo(reg);
  registerS0_logicEnd(reg);
  registerS1_DoorClick(reg);
  registerS1_HiddenDoorClick(reg);
  registerS1_heartBreak(reg);
  registerS1_FinalSpace(reg);
  registerS1_034ghost(reg);
  registerS1_Scissor(reg);
  registerBmtobg(reg);
  registerS1_BoxKeyGet(reg);
  registerS1_PlayBGM01(reg);
  registerS1_Searchbool(reg);
  registerSearchThreeObject(reg);
  registerActiveThreeObjectt(reg);
}

// The `GameContent` constructor calls this in its body, before a caller can ask the finished
// object for a resource.
void addGameResourceLoaders(engine::Resources& resources) { Lexora::AddLocalizationTableLoader(resources); }

// Needs `addGameResourceLoaders` to have run on the same `resources`. The `GameContent`
// constructor does not run this check, so the caller must; the result and the text in `error` come
// straight from the localization check.
bool checkGameContent(engine::Resources& resources, std::string& error) {
  return Lexora::CheckLocalizationTable(resources, error);
}

// Call it once per engine. It does not look for an existing "PlayerAids" object, so a second call
// would add a second set of components, and two `SaveOnBackground` subscribers would each save
// when the app goes to the background.
void addPlayerAids(engine::Engine& engine) {
  engine::GameObject* aids = engine.holdingScene().createObject("PlayerAids");
  // The three aids are attached by C++ type and have no call in `registerGameComponents`, so they
  // do not depend on the registry or on a scene file naming them.
  aids->addComponent<BackKey>();
  aids->addComponent<ClickableHints>();
  // Can be added before a `SaveLoadManager` exists: the manager is looked up at each background
  // signal, and without one nothing is saved.
  aids->addComponent<SaveOnBackground>();
}
