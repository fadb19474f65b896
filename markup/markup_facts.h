#pragma once

// What a markup holds that matters to the game: its key names, its placeholders, its tags and
// the ways it can be left broken. GTA III's is read by the same grammar as the render; the
// later games' as their loaders read it (lang/game_tag_grammar.h).

#include "lang/game.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane {

// The game's controller actions: the names a key tag "~k~~NAME~" may carry.
inline constexpr std::array<std::string_view, 37> KnownKeyNames{
    "PED_LOOKBEHIND",
    "PED_CYCLE_WEAPON_LEFT",
    "PED_CYCLE_WEAPON_RIGHT",
    "PED_LOCK_TARGET",
    "PED_JUMPING",
    "PED_SPRINT",
    "PED_CYCLE_TARGET_LEFT",
    "PED_CYCLE_TARGET_RIGHT",
    "PED_CENTER_CAMERA_BEHIND_PLAYER",
    "VEHICLE_LOOKBEHIND",
    "VEHICLE_LOOKLEFT",
    "VEHICLE_LOOKRIGHT",
    "VEHICLE_HORN",
    "VEHICLE_HANDBRAKE",
    "VEHICLE_ACCELERATE",
    "VEHICLE_BRAKE",
    "VEHICLE_CHANGE_RADIO_STATION",
    "TOGGLE_SUBMISSIONS",
    "PED_SNIPER_ZOOM_IN",
    "PED_SNIPER_ZOOM_OUT",
    "PED_1RST_PERSON_LOOK_LEFT",
    "PED_1RST_PERSON_LOOK_RIGHT",
    "PED_1RST_PERSON_LOOK_UP",
    "PED_1RST_PERSON_LOOK_DOWN",
    "SHOW_MOUSE_POINTER_TOGGLE",
    "CAMERA_CHANGE_VIEW_ALL_SITUATIONS",
    "PED_FIREWEAPON",
    "VEHICLE_FIREWEAPON",
    "VEHICLE_ENTER_EXIT",
    "GO_LEFT",
    "GO_RIGHT",
    "GO_FORWARD",
    "GO_BACK",
    "NETWORK_TALK",
    "TOGGLE_DPAD",
    "SWITCH_DEBUG_CAM_ON",
    "TAKE_SCREEN_SHOT",
};

// Exact, case-sensitive: the capture writes key names in capitals, as the game lists them.
bool IsKnownKeyName(std::string_view name);

struct MarkupFacts {
    std::vector<std::string> keyNames;      // each non-empty key name as written, in order
    std::vector<std::size_t> keyNameStarts; // where each of them starts in the markup
    std::string placeholders;               // '1' (number) and 'a' (text), in order
    bool openTilde = false;                 // a tag or a key name left open at the end
    bool keyTagWithoutName = false;         // a key tag followed by "~~" or by no name
    // The later games: each tag's first character ("~" for "~~") and where its "~" stands, in
    // order. Empty for GTA III, whose editor shows a tag it does not know as its characters.
    std::string tagLetters;
    std::vector<std::size_t> tagStarts;
};

// GTA III: a tag ends in "k" to announce a key name, which the next "~" opens; any of a tag's
// characters may be a placeholder. The later games: only a tag's first character counts.
MarkupFacts AnalyseMarkup(std::string_view markup, Game game);

} // namespace lexivane
