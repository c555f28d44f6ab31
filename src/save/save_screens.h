// What the save tells the player. When the save cannot go on (a save file
// exists but cannot be read or was written by a newer version of the game,
// the save folder cannot be reached or locked, the clock leaves no later date
// for a save), start-up shows the screen `rm_saveProblem` instead of going on:
// what happened, which file or folder, and the buttons Try Again (looks again
// and goes on when the problem is gone) and Quit. In play, the global notice
// `obj_saveNotice` tells once when saving starts failing and once when it
// works again. All of it in the player's language.
#pragma once

#include <string>

#include "platform/services.h"

namespace purlo {

class Runtime;

constexpr const char* kSaveProblemScreen = "rm_saveProblem";
constexpr const char* kSaveProblemKind = "obj_saveProblem";
constexpr const char* kSaveRetryBtnKind = "obj_saveRetryBtn";
constexpr const char* kSaveQuitBtnKind = "obj_saveQuitBtn";
constexpr const char* kSaveNoticeKind = "obj_saveNotice";
constexpr Color kSaveProblemBackground{60, 44, 40};

// Pictures (the art tool's "save" area). Panel 520 x 640, origin top-left;
// buttons 210 x 80, two frames, origin at the centre; the notice plate
// 520 x 130, origin at the centre, frame 0 failing, frame 1 working again.
namespace art {
constexpr const char* kSaveProblemPanel = "spr_saveProblemPanel";
constexpr const char* kSaveRetryBtn = "spr_saveRetryBtn";
constexpr const char* kSaveQuitBtn = "spr_saveQuitBtn";
constexpr const char* kSaveNotice = "spr_saveNotice";
}  // namespace art

// Entries of the "Language" table these use.
constexpr int kTextNoticeTitle = 3;
constexpr int kTextQuit = 15;
constexpr int kTextSaveUnreadable = 124;
constexpr int kTextTryAgain = 125;
constexpr int kTextSaveFailed = 126;
constexpr int kTextSaveWorksAgain = 127;
constexpr int kTextAlreadyRunning = 128;
constexpr int kTextSaveNewer = 132;
constexpr int kTextSaveFolderUnusable = 133;
constexpr int kTextSaveClockAtEnd = 134;

// How long the notice stays, in frames.
constexpr int kSaveNoticeFrames = 4 * 60;

// Registers the screen and kinds above (called by registerSave).
void registerSaveScreens(Runtime& rt);
// Creates the notice unless one exists.
void startSaveNotice();
// Try Again: reads the save files again; when every one can be read, loads
// the newest, starts the backups and goes on to the screen after start-up.
void retrySaveLoad();

// Text `text` of the "Language" table in the language of `locale`, for a game
// that stops before start-up (read from Language.json; `english` without it).
std::string textBeforeStart(int text, const LocaleInfo& locale, const std::string& english);
// "The game is already running", so.
std::string alreadyRunningText(const LocaleInfo& locale);

}  // namespace purlo
