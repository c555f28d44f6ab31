// Test support for the save tests: a record decoder and encoder written from
// the file layout alone (not from the game's writer), and a fixture with a
// runtime whose storage is a fresh folder and a game state at its start values.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/null_services.h"
#include "platform/runtime.h"
#include "platform/util.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/startup.h"

namespace purlo::savetest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Record text fields by their number in the layout (7 .. 36).
enum Field {
    kMoney = 7,
    kGoldMoney,
    kReputation,
    kAnimalLock,
    kAnimalLevel,
    kAnimalVisits,
    kRestRoomOwned,
    kItemCount,
    kIsItemAlba,
    kFirstGame,
    kSelectedBath,
    kAchievementLevel,
    kIsAllTrophy,
    kBGM,
    kSFX,
    kSaunaAnimalLock,
    kSaunaAnimalLevel,
    kSaunaAnimalVisits,
    kSaunaRoomOwned,
    kSaunaItemCount,
    kBgRoomOwned,
    kBakeItem,
    kBakeStart,
    kFireKeep,
    kSaunaUnlock,
    kShopRoomLocation,
    kFacilRoomLocation,
    kDogamRoomLocation,
    kSelectedFireWork,
    kSaveMap
};

struct Decoded {
    bool ok = false;  // 6 reals, 30 texts and a zero-terminated digest text were found
    std::array<double, 6> reals{};
    std::vector<std::string> texts;  // texts[0] is field 7
    std::string digest;
    std::size_t digestOffset = 0, end = 0;  // end: one past the digest's zero byte
    const std::string& field(int n) const { return texts.at(static_cast<std::size_t>(n - 7)); }
};

inline Decoded decode(const Bytes& b) {
    Decoded d;
    if (b.size() < 48) return d;
    for (int i = 0; i < 6; ++i) {
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k) bits |= std::uint64_t(b[8 * i + k]) << (8 * k);
        std::memcpy(&d.reals[i], &bits, 8);
    }
    std::size_t pos = 48;
    auto text = [&](std::string& out) {
        std::size_t start = pos;
        while (pos < b.size() && b[pos] != 0) ++pos;
        if (pos >= b.size()) return false;
        out.assign(reinterpret_cast<const char*>(b.data() + start), pos - start);
        ++pos;
        return true;
    };
    for (int i = 0; i < 30; ++i) {
        std::string t;
        if (!text(t)) return d;
        d.texts.push_back(t);
    }
    d.digestOffset = pos;
    if (!text(d.digest)) return d;
    d.end = pos;
    d.ok = true;
    return d;
}

inline bool digestMatches(const Bytes& b, const Decoded& d) {
    return d.ok && d.digest == md5Hex(b.data(), d.digestOffset);
}

// Texts of a plain record: zeros, flags, empty lists and an empty map.
inline std::vector<std::string> plainTexts() {
    std::vector<std::string> t(30, "0");
    for (int f : {kAnimalLock, kAnimalLevel, kAnimalVisits, kRestRoomOwned, kItemCount,
                  kSaunaAnimalLock, kSaunaAnimalLevel, kSaunaAnimalVisits, kSaunaRoomOwned,
                  kSaunaItemCount, kBgRoomOwned, kBakeItem, kBakeStart})
        t[f - 7] = "[]";
    t[kFirstGame - 7] = "1";
    t[kSelectedBath - 7] = "26";
    t[kAchievementLevel - 7] = "1";
    t[kBGM - 7] = "1";
    t[kSFX - 7] = "1";
    t[kSelectedFireWork - 7] = "6";
    t[kSaveMap - 7] = "{}";
    return t;
}

// A record with a correct digest, zero-padded to `minSize`.
inline Bytes encode(std::array<double, 6> reals, const std::vector<std::string>& texts,
                    std::size_t minSize = 8000) {
    Bytes b;
    for (double r : reals) {
        std::uint64_t bits;
        std::memcpy(&bits, &r, 8);
        for (int k = 0; k < 8; ++k) b.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
    }
    for (const std::string& t : texts) {
        b.insert(b.end(), t.begin(), t.end());
        b.push_back(0);
    }
    std::string digest = md5Hex(b.data(), b.size());
    b.insert(b.end(), digest.begin(), digest.end());
    b.push_back(0);
    if (b.size() < minSize) b.resize(minSize, 0);
    return b;
}

inline Bytes encodeAt(double date, std::vector<std::string> texts = plainTexts()) {
    return encode({date, -1, -1, 0, 0, -1}, texts);
}

inline Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline void writeText(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << s;
}

// Every file of the folder (links as links) with its bytes or link target.
inline std::map<std::string, std::string> folderContents(const fs::path& dir,
                                                         const fs::path& sub = {}) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir / sub)) {
        const fs::path key = sub / e.path().filename();
        const fs::file_status st = fs::symlink_status(e.path());
        if (fs::is_symlink(st)) {
            out[key.string()] = "link to " + fs::read_symlink(e.path()).string();
        } else if (fs::is_directory(st)) {
            out[key.string()] = "folder";
            out.merge(folderContents(dir, key));
        } else if (!fs::is_regular_file(st)) {
            out[key.string()] = "special file";  // a device or a pipe: never opened
        } else {
            Bytes b = readFile(e.path());
            out[key.string()] = std::string(b.begin(), b.end());
        }
    }
    return out;
}

// Saves (a backup when `backup`) and reads the record it wrote back from disk
// at once; `whole`: complete, with a matching digest.
struct ReadBack {
    bool whole = false;
    Decoded record;
};
inline ReadBack saveAndReadBack(bool backup) {
    const GameState& g = gs();
    const std::string file = backup ? g.saveBackupQ.front() : g.saveQ.front();
    if (backup)
        scr_gameBackup();
    else
        scr_gameSave();
    const Bytes b = readFile(rt().storage.path(file));
    ReadBack r{false, decode(b)};
    r.whole = digestMatches(b, r.record);
    return r;
}

// 2026-03-01T12:00:00 in days.
constexpr DateTime kNow = 20513.5;

class SaveFixture : public ::testing::Test {
  protected:
    SaveFixture() : clock(kNow), runtime(Services{nullptr, nullptr, nullptr, nullptr, &clock}) {}
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("save_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::path(PURLO_TEST_TMP) / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        runtime.storage = Storage(dir.string());
        setCurrentRuntime(&runtime);
        freshState();
    }
    void TearDown() override { setCurrentRuntime(nullptr); }

    // A new process's state before loading: start values, tables, rotations.
    void freshState() {
        gs() = GameState{};
        buildStartState(clock.now());
        resetSaveSession();
    }
    fs::path file(const std::string& name) const { return dir / name; }
    NullAudio& audio() { return dynamic_cast<NullAudio&>(runtime.audio()); }

    fs::path dir;
    VirtualClock clock;
    Runtime runtime;
};

}  // namespace purlo::savetest
