#pragma once

#include <array>
#include <string_view>

/// The resource path of every music and sound clip of the game's content.
class Globals {
 public:
  /// Music of the bedroom scene.
  static constexpr std::string_view BGM_S01 = "Music/BGM/bgm_scene01bedroom";
  /// Music of the core scene.
  static constexpr std::string_view BGM_S02 = "Music/BGM/bgm_scene02core";
  /// Music of the third scene.
  static constexpr std::string_view BGM_S03 = "Music/BGM/bgm_scene03expi";
  /// Music of the search scene.
  static constexpr std::string_view BGM_S04 = "Music/BGM/bgm_scene04search";
  /// The girl's song.
  static constexpr std::string_view BGM_DQSJ = "Music/BGM/GirlsongV03";
  /// Music of the corridor, also the menu's.
  static constexpr std::string_view BGM_CORR = "Music/BGM/Bgm_corridor";
  /// Joyful music.
  static constexpr std::string_view BGM_JOY = "Music/BGM/BGM_joy";
  /// Everyday music.
  static constexpr std::string_view BGM_Daily = "Music/BGM/Bgm_Daily";
  /// Heartbeat music.
  static constexpr std::string_view BGM_HeartJump = "Music/BGM/HeartBgm";
  /// Music of remembrance.
  static constexpr std::string_view BGM_Memento = "Music/BGM/Memento";

  /// A tap on a button or an object.
  static constexpr std::string_view sound_Click = "Music/SE/sound_Click";
  /// Two items combined.
  static constexpr std::string_view sound_combine = "Music/SE/sound_combine";
  /// A drawer pulled.
  static constexpr std::string_view sound_draw = "Music/SE/sound_draw";
  /// Drinking water.
  static constexpr std::string_view sound_drinkwater = "Music/SE/sound_drinkwater";
  /// An electric crackle.
  static constexpr std::string_view sound_electric = "Music/SE/sound_electric";
  /// A fire going out.
  static constexpr std::string_view sound_firelose = "Music/SE/sound_firelose";
  /// Glass.
  static constexpr std::string_view sound_glass = "Music/SE/sound_glass";
  /// A door opening.
  static constexpr std::string_view sound_opendoor = "Music/SE/sound_opendoor";
  /// An item picked up.
  static constexpr std::string_view sound_pickup = "Music/SE/sound_pickup";
  /// Something put in place.
  static constexpr std::string_view sound_putin = "Music/SE/sound_putin";
  /// A step in the castle.
  static constexpr std::string_view sound_stepcastle = "Music/SE/sound_stepcastle";
  /// A scene transition.
  static constexpr std::string_view sound_Trans = "Music/SE/sound_Trans";
  /// A key turned.
  static constexpr std::string_view sound_TurningKey = "Music/SE/sound_TurningKey";
  /// A lock opened.
  static constexpr std::string_view sound_unlock = "Music/SE/sound_unlock";
  /// An item used.
  static constexpr std::string_view sound_use_item = "Music/SE/sound_use_item";
  /// A keypad key pressed.
  static constexpr std::string_view sound_keypress = "Music/SE/sound_keypress";
  /// A puzzle piece pressed.
  static constexpr std::string_view sound_puzzlepress = "Music/SE/sound_puzzlepress";
  /// A gunshot.
  static constexpr std::string_view sound_gunfire = "Music/SE/sound_gunfire";
  /// A dialog line typed out.
  static constexpr std::string_view sound_dia = "Music/SE/sound_dia";
  /// A girl singing.
  static constexpr std::string_view sound_sing = "Music/SE/sound_GirlSinging";
  /// A horrible laugh.
  static constexpr std::string_view sound_laughhorri = "Music/SE/sound_laughhorri";
  /// A thought.
  static constexpr std::string_view sound_though = "Music/SE/sound_though";
  /// An item shown in the user interface.
  static constexpr std::string_view sound_uiitem = "Music/SE/sound_uiitem";
  /// Something that does not open.
  static constexpr std::string_view sound_Notopen = "Music/SE/sound_Notopen";
  /// Wind at the window.
  static constexpr std::string_view sound_winWind = "Music/SE/sound_winWind";
  /// Something dropped.
  static constexpr std::string_view sound_Drop = "Music/SE/sound_Drop";
  /// A laugh shown.
  static constexpr std::string_view sound_Showlaugh = "Music/SE/sound_Showlaugh";
  /// A knock or push.
  static constexpr std::string_view sound_KnockPush = "Music/SE/sound_KnockPush";
  /// A lamp lit.
  static constexpr std::string_view sound_Lightlamb = "Music/SE/sound_Lightlamb";
  /// A slash.
  static constexpr std::string_view sound_slash = "Music/SE/sound_slash";
  /// A key put in.
  static constexpr std::string_view sound_Getkeyin = "Music/SE/sound_Getkeyin";
  /// A bone.
  static constexpr std::string_view sound_Bone = "Music/SE/sound_Bone";
  /// A bottle opened.
  static constexpr std::string_view sound_Openbottle = "Music/SE/sound_Openbottle";
  /// Paper unfolded.
  static constexpr std::string_view sound_PaperOpen = "Music/SE/sound_PaperOpen";
  /// A foot in swamp water.
  static constexpr std::string_view sound_FootSwampWater = "Music/SE/sound_FootSwampWater";
  /// Flooding water.
  static constexpr std::string_view sound_floodWater = "Music/SE/sound_floodWater";
  /// Fright.
  static constexpr std::string_view sound_afraid = "Music/SE/sound_afraid";
  /// Hair cut.
  static constexpr std::string_view sound_Cuthair = "Music/SE/sound_Cuthair";
  /// Water appearing.
  static constexpr std::string_view sound_WaterShow = "Music/SE/sound_WaterShow";
  /// Every path above: the content must hold a clip for each (the content checker tests it).
  static constexpr std::array all = {
      BGM_S01,          BGM_S02,           BGM_S03,          BGM_S04,          BGM_DQSJ,
      BGM_CORR,         BGM_JOY,           BGM_Daily,        BGM_HeartJump,    BGM_Memento,
      sound_Click,      sound_combine,     sound_draw,       sound_drinkwater, sound_electric,
      sound_firelose,   sound_glass,       sound_opendoor,   sound_pickup,     sound_putin,
      sound_stepcastle, sound_Trans,       sound_TurningKey, sound_unlock,     sound_use_item,
      sound_keypress,   sound_puzzlepress, sound_gunfire,    sound_dia,        sound_sing,
      sound_laughhorri, sound_though,      sound_uiitem,     sound_Notopen,    sound_winWind,
      sound_Drop,       sound_Showlaugh,   sound_KnockPush,  sound_Lightlamb,  sound_slash,
      sound_Getkeyin,   sound_Bone,        sound_Openbottle, sound_PaperOpen,  sound_FootSwampWater,
      sound_floodWater, sound_afraid,      sound_Cuthair,    sound_WaterShow};
};
