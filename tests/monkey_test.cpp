// Soak play by a restless player. From a fixed seed the test writes a long
// script of taps and drags anywhere (off the screen too), slides across the
// bath, items pulled from the tray and offered seat by seat, back keys, menu
// openings, visits to the shops and books through the menu, clock jumps,
// visits to every registered screen, ad events and waits, with a dump every
// few hundred frames. The headless game plays it and every dump is checked
// for broken states: counters that are negative or not numbers, a level
// outside 1..40, progress that shrinks, animals on seats the bath does not
// have, seated twice or with fields out of range, a tray that does not match
// the held items or its page, effects that never arrive, shops and books
// with rows missing or out of step, two popups open at once, a bought
// thing, guest or bubble under the top bar or the go-to buttons or off the
// screen.
// In the sauna (opened by a richer save, reached through the bath hall's
// go-to button or bought on its opening screen) the player feeds the fire,
// puts snacks on the grill and offers them to the guests; the checks there
// are seats held once (seat 8 by animal 11 alone), guests of unlocked rows
// on the seats their rows hold, a fire within its firewood's maximum, grill
// places holding raw snacks only, and the tray against the held snacks.
//
// The play is cut into legs, each a fresh start on the same save folder, so
// each leg's first dump must hold what the previous leg ended with. Later
// legs start from a richer save (more animals, regulars, other baths) and tap
// the buttons that the earlier legs' dumps showed. A couple of languages and
// systems play a shorter round.
//
// PURLO_MONKEY_FRAMES sets the frames of the main play (longer soaks) and
// PURLO_MONKEY_SEED another seed; each seed plays in its own folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/runtime.h"
#include "save/save_screens.h"
#include "state/startup.h"
#include "support/layout_check.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

long long envNumber(const char* name, long long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long long n = std::strtoll(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

// A small generator of its own, so that a seed writes the same play with
// every standard library.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    double real(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0;
    }
    bool chance(double p) { return real(0, 1) < p; }

  private:
    std::uint64_t s_;
};

struct Point {
    double x, y;
};

// Seats of the ten-seat wooden bath, where a new game's animals sit.
constexpr Point kSeats10[] = {{190, 550}, {290, 530}, {390, 560}, {150, 610}, {260, 630},
                              {350, 620}, {430, 630}, {180, 700}, {270, 730}, {370, 720}};

// Where the buttons of the screens stand: caution, title and help OK buttons,
// the title's reset, the top bar, the go-to buttons, the main menu's eight
// buttons, the goal panel's OK and the level-up popup's OK; the list screens'
// header arrows and the buttons of the first four upgrade rows; in rest room 1
// the master, the bell, the tickets, the pack, the sleeping worker and the
// popups' OK, No and result OK; in the sauna the stove, the fire worker,
// the help and the opening screen's buy button.
constexpr Point kButtons[] = {
    {288, 513}, {288, 745}, {291, 759}, {500, 1000}, {60, 35},   {150, 35},  {320, 35},
    {500, 35},  {506, 150}, {506, 290}, {506, 430},  {506, 112}, {506, 208}, {506, 304},
    {160, 402}, {416, 402}, {160, 517}, {416, 517},  {160, 632}, {416, 632}, {160, 747},
    {416, 747}, {288, 702}, {273, 543}, {62, 115},   {514, 115}, {463, 255}, {463, 485},
    {463, 715}, {463, 945}, {281, 700}, {404, 740},  {470, 890}, {96, 890},  {488, 570},
    {203, 493}, {351, 492}, {273, 493}, {276, 790},  {452, 800}, {40, 128},  {313, 439}};

// Seats of the sauna, where its guests sit.
constexpr Point kSaunaSeats[] = {{170, 210}, {80, 310},  {50, 420},  {60, 530},
                                 {270, 350}, {500, 330}, {520, 420}, {330, 640},
                                 {410, 180}, {70, 660},  {510, 650}, {510, 510}};

constexpr const char* kAdEvents[] = {"loaded", "failed", "opened", "rewarded", "closed"};

// Writes one leg of restless play and counts the frames it runs.
class Monkey {
  public:
    Monkey(std::uint64_t seed, std::vector<std::string> screens, std::vector<Point> learned)
        : dice_(seed), screens_(std::move(screens)), learned_(std::move(learned)) {}

    // On a system where the main menu's end button ends the game, the player
    // keeps off it so that the play goes on.
    bool keepOffEndButton = false;

    // A leg of about `frames` frames with a dump about every `dumpEvery`
    // frames, into DIR/<prefix>NNN.json; the first dump comes before any
    // frame runs and the last after the play has settled in the bath hall.
    std::string leg(long long frames, long long dumpEvery, const std::string& dir,
                    const std::string& prefix, int screenshots, const json& last) {
        out_.str("");
        frames_ = 0;
        dir_ = dir;
        prefix_ = prefix;
        dumps_ = 0;
        dump();
        if (!last.is_null()) {
            boost(last);
            // Sets do not save; the 30-second backup does, before anything
            // (the title's reset reloads the save) can take them back.
            wait(31 * 60);
        }
        // The road a player takes: caution, title, the help pages.
        line("frames 2");
        tap({288, 513});
        wait(20);
        tap({288, 745});
        for (int i = 0; i < 6; ++i) {
            wait(10);
            tap({291, 759});
        }
        // The hall just entered: the levels a richer save reached are rising.
        wait(20);
        dump();
        long long nextDump = frames_ + dumpEvery;
        long long shotEvery = screenshots > 0 ? frames / screenshots : 0;
        long long nextShot = shotEvery > 0 ? shotEvery / 2 : -1;
        while (frames_ < frames) {
            // A change of bath while away (a set does not save; the backup
            // timer does before the leg ends).
            if (!last.is_null() && frames_ < frames * 2 / 3 && dice_.chance(0.004)) {
                line("goto rm_help");
                wait(dice_.range(1, 30));
                line("set selectedBath " + std::to_string(bath()));
                line("goto rm_bath00");
                wait(dice_.range(1, 30));
            }
            act();
            if (frames_ >= nextDump) {
                dump();
                nextDump = frames_ + dumpEvery;
            }
            if (nextShot >= 0 && frames_ >= nextShot) {
                line("screenshot " + dir_ + "/" + prefix_ + "shot.png");
                nextShot += shotEvery;
            }
        }
        // Let what is in flight land, then the last state of the leg (a
        // second earlier too: what flies in both at the same place is stuck).
        line("release -10 -10");
        line("goto rm_bath00");
        wait(5 * 60);
        dump();
        wait(60);
        dump();
        return out_.str();
    }

    int dumps() const { return dumps_; }

  private:
    void line(const std::string& s) { out_ << s << "\n"; }
    static std::string num(double v) {
        std::ostringstream s;
        s << std::setprecision(12) << v;
        return s.str();
    }
    void wait(long long frames) {
        line("frames " + std::to_string(frames));
        frames_ += frames;
    }
    // A press on the end button moves below it.
    Point offEnd(Point p) const {
        if (keepOffEndButton && p.x >= 40 && p.x <= 280 && p.y >= 700 && p.y <= 795) p.y += 100;
        return p;
    }
    void tap(Point p) {
        p = offEnd(p);
        line("tap " + num(p.x) + " " + num(p.y));
        frames_ += 2;
    }
    void drag(Point a, Point b, int steps) {
        a = offEnd(a);
        line("drag " + num(a.x) + " " + num(a.y) + " " + num(b.x) + " " + num(b.y) + " " +
             std::to_string(steps));
        frames_ += steps + 2;
    }
    void dump() {
        char name[32];
        std::snprintf(name, sizeof name, "%s%03d.json", prefix_.c_str(), dumps_++);
        line("dump " + dir_ + "/" + name);
    }

    Point jitter(Point p, double by) {
        return {p.x + dice_.real(-by, by), p.y + dice_.real(-by, by)};
    }
    Point onScreen() { return {dice_.real(0, 576), dice_.real(0, 1024)}; }
    Point anywhere() {
        if (dice_.chance(0.15)) {
            const double far[] = {-1e9, -5000, -1, 577, 1025, 1e9};
            return {far[dice_.below(6)], far[dice_.below(6)]};
        }
        return {dice_.real(-200, 776), dice_.real(-200, 1224)};
    }
    Point seat() {
        if (dice_.chance(0.35)) return {dice_.real(30, 546), dice_.real(360, 840)};
        Point s = kSeats10[dice_.below(10)];
        return jitter({s.x, s.y - 20}, 25);
    }
    int bath() {
        const int rows[] = {26, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37, 38, 39, 40, 41, 42};
        return rows[dice_.below(16)];
    }

    // Later legs start from a richer game, the way a long-played save looks:
    // more animals discovered, some regulars and some a visit short of their
    // next VIP step, a fuller tray, another bath, sometimes the worker cat on
    // duty or a higher level. Progress only grows, so its checks still hold.
    void boost(const json& last) {
        auto set = [&](const std::string& what, double v) { line("set " + what + " " + num(v)); };
        for (int n = dice_.range(2, 24); n > 0; --n)
            set("animalState " + std::to_string(dice_.range(4, 49)) + " unlocked", 1);
        for (int n = dice_.range(1, 8); n > 0; --n) {
            const int row = dice_.below(50);
            const double visits = last["animalState"][row]["visitCount"].get<double>();
            set("animalState " + std::to_string(row) + " visitCount",
                std::floor(visits / 10) * 10 + (dice_.chance(0.5) ? 9 : 10));
        }
        for (int r = 0; r < 10; ++r)
            if (dice_.chance(0.6))
                set("itemState " + std::to_string(r) + " count", dice_.range(0, 40));
        set("isItemBlockChanged", 1);
        set("selectedBath", bath());
        if (dice_.chance(0.3)) set("isItemAlba", 1);
        // Rest room 1: the worker and a few facilities bought, tickets to use.
        if (dice_.chance(0.5)) set("restRoomState 36 owned", 1);
        for (int n = dice_.range(0, 6); n > 0; --n)
            set("restRoomState " + std::to_string(dice_.range(6, 25)) + " owned", 1);
        if (dice_.chance(0.4)) set("coupon", dice_.range(0, 5));
        if (dice_.chance(0.3)) set("money", last["money"].get<double>() + dice_.range(0, 2000000));
        // The sauna open, sometimes with its worker, better firewood (or a
        // value a damaged save might hold) and a stock of snacks.
        if (last["saunaUnlock"] == 1 || dice_.chance(0.5)) {
            set("saunaUnlock", 1);
            if (dice_.chance(0.5)) set("saunaRoomState 11 owned", 1);
            const double woods[] = {6, 7, 10, 12, 14, 11, 0, 99};
            set("selectedFireWork", woods[dice_.below(8)]);
            for (int r = 0; r < 10; ++r)
                if (dice_.chance(0.5))
                    set("itemSaunaState " + std::to_string(r) + " count", dice_.range(0, 12));
            set("isSaunaItemBlockChanged", 1);
            for (int n = dice_.range(0, 10); n > 0; --n)
                set("animalSaunaState " + std::to_string(dice_.range(2, 31)) + " unlocked", 1);
        }
        // Rest rooms 2 and 3 furnished (a crane to play, tube animals to float).
        if (dice_.chance(0.35)) {
            set("restRoom2Unlock", 1);
            for (int n = dice_.range(1, 10); n > 0; --n)
                set("restRoom2State " + std::to_string(dice_.below(19)) + " owned", 1);
            if (dice_.chance(0.6)) set("restRoom2State 16 owned", 1);
            set("goldMoney", last["goldMoney"].get<double>() + dice_.range(0, 60));
        }
        if (dice_.chance(0.25)) {
            set("restRoom3Unlock", 1);
            for (int n = dice_.range(1, 8); n > 0; --n)
                set("restRoom3State " + std::to_string(dice_.below(12)) + " owned", 1);
            for (int n = dice_.range(0, 5); n > 0; --n)
                set("tubeAnimalState " + std::to_string(dice_.below(6)) + " owned", 1);
        }
        const double level = last["achievementLevel"].get<double>();
        const double levels[] = {level, level, 3, 19, 20, 21, 39};
        if (double to = levels[dice_.below(7)]; to > level) set("achievementLevel", to);
    }
    Point button() {
        if (!learned_.empty() && dice_.chance(0.4))
            return jitter(learned_[dice_.below(static_cast<int>(learned_.size()))], 8);
        return jitter(kButtons[dice_.below(static_cast<int>(std::size(kButtons)))], 8);
    }
    Point trayBlock() { return {50.0 + 100 * dice_.below(5) + dice_.real(-20, 20), 960}; }

    // One thing a restless player does.
    void act() {
        const int roll = dice_.below(100);
        if (roll < 16) {
            tap(button());
        } else if (roll < 30) {
            tap(dice_.chance(0.7) ? seat() : onScreen());
        } else if (roll < 34) {
            tap(anywhere());
        } else if (roll < 42) {
            // Slide across the bath: collects every offering animal it crosses.
            Point a{dice_.real(-50, 626), dice_.real(420, 800)};
            Point b{dice_.real(-50, 626), dice_.real(420, 800)};
            drag(a, b, dice_.range(4, 30));
        } else if (roll < 54) {
            // Pull an item out of the tray, mostly onto a seat; sometimes the
            // second page first, sometimes a pull too short to take one out.
            if (dice_.chance(0.25)) tap({540, 960});
            Point from = trayBlock();
            Point to = dice_.chance(0.7) ? seat()
                       : dice_.chance(0.5)
                           ? Point{from.x + dice_.real(-20, 20), 960 - dice_.real(0, 35)}
                           : anywhere();
            drag(from, to, dice_.range(3, 25));
        } else if (roll < 55 && dice_.chance(0.5)) {
            // Offer one seat every item of a tray page in turn, as a player
            // who cannot tell what the bubble asks for would.
            const bool second = dice_.chance(0.4);
            if (second) tap({540, 960});
            const Point to = seat();
            for (int k = 0; k < 5; ++k)
                drag({50.0 + 100 * k, 960}, jitter(to, 6), dice_.range(3, 8));
            if (second) tap({540, 960});
        } else if (roll < 57) {
            tap({540 + dice_.real(-15, 15), 960 + dice_.real(-20, 20)});
        } else if (roll < 63) {
            for (int n = dice_.range(1, 3); n > 0; --n) {
                line("back");
                if (dice_.chance(0.6)) wait(dice_.range(0, 3));
            }
        } else if (roll < 67) {
            tap(jitter({60, 35}, 15));
        } else if (roll < 69) {
            // Scripts may not run start-up again: a draw of it goes to the bath hall.
            const std::string& to = screens_[dice_.below(static_cast<int>(screens_.size()))];
            line("goto " + (to == kStartScreen ? std::string("rm_bath00") : to));
            wait(dice_.range(0, 90));
        } else if (roll < 72) {
            line("goto rm_bath00");
            wait(dice_.range(1, 60));
        } else if (roll < 75) {
            // Mostly forward; now and then the device clock is set back.
            const int jumps[] = {1, 3, 9, 10, 30, 59, 61, 300, 301, 3600, 86400, -5, -600};
            line("clock +" + std::to_string(jumps[dice_.below(dice_.chance(0.1) ? 13 : 11)]));
        } else if (roll < 88) {
            wait(dice_.chance(0.04) ? dice_.range(600, 3600) : dice_.range(1, 360));
        } else if (roll < 94) {
            // Pointer events in odd orders: presses without releases, moves
            // with nothing pressed, releases far from their press.
            for (int n = dice_.range(1, 5); n > 0; --n) {
                const char* kinds[] = {"press", "move", "release"};
                const char* kind = kinds[dice_.below(3)];
                Point p = dice_.chance(0.5) ? anywhere() : seat();
                if (kind[0] == 'p') p = offEnd(p);
                line(std::string(kind) + " " + num(p.x) + " " + num(p.y));
                if (dice_.chance(0.5)) wait(dice_.range(1, 20));
            }
        } else if (roll < 94 + 2 && dice_.chance(0.5)) {
            saunaAct();
        } else if (roll < 96) {
            line(std::string("ad ") + kAdEvents[dice_.below(5)]);
            wait(dice_.range(0, 5));
        } else if (roll < 98) {
            listVisit();
        } else {
            wait(dice_.range(0, 3));
        }
    }

    // What a player does in the sauna: feed the fire, put snacks on the
    // grill, offer them to guests, wake the worker.
    void saunaAct() {
        // Mostly by the bath hall's go-to button (the sauna's opening screen
        // while it is closed), then a few things there.
        if (dice_.chance(0.6)) {
            line("goto rm_bath00");
            wait(dice_.range(1, 20));
            tap(jitter({506, 304}, 10));
            wait(dice_.range(2, 30));
        }
        for (int n = dice_.range(1, 6); n > 0; --n) {
            saunaThing();
            wait(dice_.range(0, 240));
        }
        dump();
    }
    void saunaThing() {
        const Point stove{276 + dice_.real(-60, 60), 790 + dice_.real(-60, 60)};
        const int roll = dice_.below(6);
        if (roll == 0) {
            for (int n = dice_.range(1, 8); n > 0; --n) {
                tap(stove);
                if (dice_.chance(0.5)) wait(dice_.range(0, 70));
            }
        } else if (roll <= 2) {
            if (dice_.chance(0.3)) tap({540, 960});
            drag(trayBlock(), {stove.x, stove.y - 40}, dice_.range(3, 20));
        } else if (roll <= 4) {
            if (dice_.chance(0.6)) tap({540, 960});
            const Point s = kSaunaSeats[dice_.below(12)];
            drag(trayBlock(), jitter({s.x, s.y - 45}, 20), dice_.range(3, 20));
        } else {
            tap(jitter({452, 800}, 20));
            wait(dice_.range(1, 30));
            tap(dice_.chance(0.5) ? Point{203, 493} : Point{351, 492});
        }
    }

    // A visit to a shop or a collection book through the main menu: drags
    // and flicks of the list past its ends, taps on the row buttons wherever
    // they are, the header's arrows, the lucky box with its video events in
    // any order, the popup's OK, then the way out.
    void listVisit() {
        tap(jitter({60, 35}, 4));  // the menu
        wait(dice_.range(2, 10));
        tap(jitter(dice_.chance(0.6) ? Point{160, 402} : Point{160, 517}, 6));
        wait(dice_.range(2, 20));
        for (int n = dice_.range(2, 10); n > 0; --n) {
            const int what = dice_.below(10);
            if (what < 3) {
                const Point a{dice_.real(20, 556), dice_.real(170, 1010)};
                drag(a, {a.x + dice_.real(-30, 30), dice_.real(-200, 1224)}, dice_.range(2, 25));
                wait(dice_.range(0, 60));
            } else if (what < 6) {
                tap({463 + dice_.real(-60, 60), dice_.real(150, 1030)});
            } else if (what < 7) {
                tap(jitter(dice_.chance(0.5) ? Point{62, 115} : Point{514, 115}, 8));
                wait(dice_.range(1, 10));
            } else if (what < 9) {
                for (int k = dice_.range(1, 4); k > 0; --k)
                    line(std::string("ad ") + kAdEvents[dice_.below(5)]);
                wait(dice_.range(0, 3));
            } else {
                tap(jitter({288, 630}, 10));  // the lucky popup's OK
            }
        }
        if (dice_.chance(0.3))
            line("back");
        else
            tap(jitter({60, 35}, 4));  // the top bar's exit
        wait(dice_.range(1, 20));
    }

    Dice dice_;
    std::vector<std::string> screens_;
    std::vector<Point> learned_;
    std::ostringstream out_;
    long long frames_ = 0;
    std::string dir_, prefix_;
    int dumps_ = 0;
};

// Seats of a bath row; any row not in the bath table has ten.
int seatsOf(double bath) {
    static const std::map<int, int> seats = {{26, 10}, {27, 20}, {28, 30}, {29, 30}, {30, 30},
                                             {31, 40}, {32, 40}, {33, 50}, {37, 50}, {38, 50},
                                             {39, 50}, {40, 40}, {41, 50}, {42, 50}};
    auto it = seats.find(static_cast<int>(bath));
    return bath == std::floor(bath) && it != seats.end() ? it->second : 10;
}

bool isWhole(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) &&
           v.get<double>() == std::floor(v.get<double>());
}

// Checks the dumps of one run and remembers what they showed, so that
// progress can be compared from dump to dump and run to run.
class Checker {
  public:
    Checker(std::set<std::string> screens, std::set<std::string> popups)
        : screens_(std::move(screens)), popups_(std::move(popups)) {}

    // Frames count again from 0 in a new run.
    void newRun() { lastFrame_ = -1; }

    // `settled`: the pointer has been up for a while in the bath hall, so
    // nothing may be in flight or out of the tray.
    void check(const json& d, const std::string& where, bool settled = false) {
        where_ = where;
        if (!d.is_object()) return fail("not a JSON object");
        const std::string screen = d.value("screen", "");
        if (!screens_.count(screen)) fail("screen '" + screen + "' is not a registered screen");
        if (!d["frame"].is_number() || d["frame"].get<double>() < lastFrame_)
            fail("frame went back from " + num(lastFrame_));
        else
            lastFrame_ = d["frame"].get<double>();

        for (const char* f : {"money", "goldMoney", "reputation"}) counter(d, f);
        const json& level = d["achievementLevel"];
        if (!isWhole(level) || level.get<double>() < 1 || level.get<double>() > 40)
            fail("achievementLevel " + level.dump() + " is outside 1..40");
        grows("achievementLevel", d["achievementLevel"]);
        grows("reputation", d["reputation"]);

        // Facilities stay bought.
        for (const char* t : {"restRoomState", "restRoom2State", "restRoom3State", "saunaRoomState",
                              "bgRoomState"}) {
            double owned = 0;
            for (const json& row : d[t]) owned += row.value("owned", 0.0) != 0;
            grows(std::string("owned rows of ") + t, owned);
        }

        table(d, "itemState", {"count"}, false);
        table(d, "itemSaunaState", {"count"}, false);
        table(d, "animalState", {"visitCount", "level"}, true);
        table(d, "animalSaunaState", {"visitCount", "level"}, true);
        const json& animals = d["animalState"];
        if (!animals.is_array() || animals.size() != 50) fail("animalState has not 50 rows");
        for (std::size_t r = 0; animals.is_array() && r < animals.size(); ++r) {
            const json& u = animals[r]["unlocked"];
            if (u != 0 && u != 1) fail("animalState " + num(r) + " unlocked is " + u.dump());
        }
        std::map<std::string, int> count;
        for (const json& e : d["entities"]) {
            const std::string kind = e.value("kind", "");
            ++count[kind];
            for (const char* k : {"x", "y", "depth"})
                if (!e[k].is_number()) fail(kind + " has " + k + " " + e[k].dump());
            if (e.contains("bbox"))
                for (const json& v : e["bbox"])
                    if (!v.is_number()) fail(kind + " has the box " + e["bbox"].dump());
            if (kind == "obj_archivementToast") toast(d, e["fields"]);
            flourish(kind, e["fields"]);
            if (kind == "obj_levelUpPopup") {
                const json& row = e["fields"]["resultAnimalID"];
                if (!isWhole(row) || row.get<double>() < 0 || row.get<double>() > 49)
                    fail("the level-up popup shows animal row " + row.dump());
            }
        }
        if (count["obj_gameBackupController"] != 1)
            fail(num(count["obj_gameBackupController"]) + " backup timers");
        if (count["obj_mainMenu"] > 1) fail(num(count["obj_mainMenu"]) + " main menus are open");
        // A popup stands alone.
        std::string open;
        for (const std::string& k : popups_)
            for (int n = 0; n < count[k]; ++n) open += (open.empty() ? "" : " and ") + k;
        if (open.find(" and ") != std::string::npos)
            fail("popups stacked on " + screen + ": " + open);
        // The menu's buttons and the goal panel go with the menu.
        if (count["obj_mainMenu"] == 0)
            for (const char* k :
                 {"obj_shopBtn", "obj_restRoomBtn", "obj_dogamBtn", "obj_goalBtn", "obj_helpBtn",
                  "obj_optionBtn", "obj_gameEndBtn", "obj_gameTermsBtn", "obj_bannerButton",
                  "obj_goalDesc", "obj_goalDescOK"})
                if (count[k] != 0)
                    fail(std::string(k) + " is left on " + screen + " without a menu");
        if (screen == "rm_bath00") bathHall(d, settled);
        if (screen == "rm_restRoom") restRoom(d, count);
        const json& coupon = d["coupon"];
        if (!isWhole(coupon) || coupon.get<double>() < 0) fail("coupon is " + coupon.dump());
        if (d["isItemAlba"] != 0 && d["isItemAlba"] != 1)
            fail("isItemAlba is " + d["isItemAlba"].dump());
        if (screen == "rm_sauna") saunaRoom(d);
        seatColumn(d);
        if (screen == "rm_restRoom2") restRoom2(d, count);
        if (screen == "rm_restRoom3") pool(d);
        listScreen(d, screen, count);
        // Nothing bought, no guest and no bubble under the buttons or off the screen.
        for (const std::string& f : layout::faults(d)) fail(f);
    }

    // Each broken state once, in the order first seen: where it was first
    // seen and in how many dumps.
    struct Failure {
        std::string what, first;
        int dumps = 0;
    };
    std::vector<Failure> failures;

  private:
    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    void fail(const std::string& what) {
        for (Failure& f : failures)
            if (f.what == what) {
                ++f.dumps;
                return;
            }
        failures.push_back({what, where_, 1});
    }

    // The flourishes: a counter's jump within its few frames, a spent amount
    // that is a real number, a result popup's reveal (of a discovery only)
    // within its second.
    void flourish(const std::string& kind, const json& f) {
        if (f.contains("jump") &&
            (!isWhole(f["jump"]) || f["jump"].get<double>() < 0 || f["jump"].get<double>() > 18))
            fail(kind + " jumps for " + f["jump"].dump() + " frames");
        if (kind == "obj_spendTextEffect" &&
            (!f["money"].is_number() || !(f["money"].get<double>() > 0)))
            fail("a spent amount of " + f["money"].dump());
        if (f.contains("reveal")) {
            const double r = f["reveal"].is_number() ? f["reveal"].get<double>() : -2;
            if (r < -1 || r > 60 || (f["resultType"] == 1) != (r >= 0))
                fail(kind + " reveals " + f["reveal"].dump() + " for result " +
                     f["resultType"].dump());
        }
    }

    // A room's hint shows only while it is due, and while due it shows unless
    // a popup or the main menu stands over the room; it says `text`.
    void roomHint(const json& d, const char* kind, bool due, int text) {
        const json* hint = nullptr;
        bool covered = false;
        int n = 0;
        for (const json& e : d["entities"]) {
            const std::string k = e.value("kind", "");
            if (k == kind) hint = &e, ++n;
            if (k == "obj_mainMenu" || k.find("Popup") != std::string::npos) covered = true;
        }
        if (n != 1) return fail(num(n) + " " + kind + " on " + d["screen"].get<std::string>());
        const bool shown = (*hint)["visible"] == true;
        if (shown && !due) fail(std::string(kind) + " shows with nothing to say");
        if (due && !shown && !covered) fail(std::string(kind) + " is hidden while it is due");
        if (shown && (*hint)["fields"]["text"] != text)
            fail(std::string(kind) + " says text " + (*hint)["fields"]["text"].dump());
    }

    // One crane popup at most, a result naming a discovered animal, the
    // machine busy exactly while a play or its result is under way.
    void restRoom2(const json& d, std::map<std::string, int>& count) {
        bool empty = d["restRoom2Unlock"] == 1;
        for (const json& row : d["restRoom2State"]) empty = empty && row["owned"] == 0;
        roomHint(d, "obj_lounge2Hint", empty, 131);
        if (count["obj_cranePopup"] > 1 || count["obj_cranePopupResult"] > 1)
            fail("more than one crane popup");
        for (const json& e : d["entities"]) {
            if (e.value("kind", "") != "obj_cranePopupResult") continue;
            const json& f = e["fields"];
            const double row = f["resultAnimalID"].get<double>();
            const bool sauna = f["whereAnimal"] == 1;
            const json& table = d[sauna ? "animalSaunaState" : "animalState"];
            if (row >= 0 && (!isWhole(f["resultAnimalID"]) || row >= table.size() ||
                             table[static_cast<std::size_t>(row)]["unlocked"] != 1))
                fail("the crane caught animal " + num(row) + " that is not discovered");
        }
    }

    // Every tube animal floats at most once at a time, each of an owned row.
    void pool(const json& d) {
        std::set<double> floating;
        for (const json& e : d["entities"]) {
            if (e.value("kind", "") != "obj_tubeAnimal") continue;
            const double idx = e["fields"]["idx"].get<double>();
            if (!floating.insert(idx).second) fail("tube animal " + num(idx) + " floats twice");
            if (!isWhole(e["fields"]["idx"]) || idx < 0 || idx > 5 ||
                d["tubeAnimalState"][static_cast<std::size_t>(idx)]["owned"] != 1)
                fail("tube animal " + num(idx) + " floats without being unlocked");
        }
    }

    void counter(const json& d, const std::string& name) {
        const json& v = d[name];
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            fail(name + " is " + v.dump() + ", not a number");
        else if (v.get<double>() < 0)
            fail(name + " is negative: " + v.dump());
    }

    // Something that never goes down: the level, reputation, and per row of
    // an animal table its visits, its level and its discovery.
    void grows(const std::string& name, const json& v) {
        if (!v.is_number()) return;
        double now = v.get<double>();
        auto [it, fresh] = high_.emplace(name, now);
        if (!fresh && now < it->second)
            fail(name + " went down from " + num(it->second) + " to " + num(now));
        it->second = std::max(it->second, now);
    }

    void table(const json& d, const std::string& name, std::vector<std::string> cols,
               bool progress) {
        const json& t = d[name];
        if (!t.is_array()) return fail(name + " is missing");
        if (progress) cols.push_back("unlocked");
        for (std::size_t r = 0; r < t.size(); ++r)
            for (const std::string& c : cols) {
                const json& v = t[r][c];
                const std::string cell = name + " " + num(r) + " " + c;
                if (!v.is_number() || !std::isfinite(v.get<double>()))
                    fail(cell + " is " + v.dump() + ", not a number");
                else if (v.get<double>() < 0)
                    fail(cell + " is negative: " + v.dump());
                else if (progress)
                    grows(cell, v);
            }
    }

    // A level toast pays 300 acorns a level up to level 20, then a gold
    // acorn a level above 20.
    void toast(const json& d, const json& f) {
        const json& level = f["level"];
        if (!isWhole(level) || level.get<double>() < 2 || level.get<double>() > 40 ||
            level.get<double>() > d["achievementLevel"].get<double>())
            return fail("a level toast for level " + level.dump());
        const double l = level.get<double>();
        if (f["reward"] != (l <= 20 ? 300 * l : l - 20))
            fail("the toast of level " + num(l) + " pays " + f["reward"].dump());
        if (f["state"] != 0 && f["state"] != 1) fail("a level toast in state " + f["state"].dump());
    }

    // Rest room 1: the master in one of his states with a time left that is
    // never negative, one popup at a time, a pack within its cap's rules.
    void restRoom(const json& d, std::map<std::string, int>& count) {
        static const std::set<std::string> states = {"normal",  "out",    "wait",
                                                     "timeout", "result", "outout"};
        for (const json& e : d["entities"]) {
            const std::string kind = e.value("kind", "");
            const json& f = e["fields"];
            if (kind == "obj_masterController") {
                if (!states.count(f.value("state", "")))
                    fail("the master is in state " + f["state"].dump());
                if (f.value("timeLeft", "").find('-') != std::string::npos)
                    fail("the master's time left is " + f["timeLeft"].dump());
            }
            if (kind == "obj_restDotoriPack") {
                const double cap = f.value("maximum", 0.0);
                if (cap != 2500 && cap != 5000 && cap != 7500)
                    fail("the acorn pack's cap is " + f["maximum"].dump());
                if (f.value("stored", -1.0) < 0) fail("the pack holds " + f["stored"].dump());
            }
        }
        int popups = 0;
        for (const char* k :
             {"obj_masterPopup", "obj_masterResultPopup", "obj_masterResultSaunaPopup",
              "obj_masterTrophyPopup", "obj_ticketPopup", "obj_AdPopup", "obj_albaPopup"})
            popups += count[k];
        if (popups > 1) fail(num(popups) + " popups are open in rest room 1");
        if (count["obj_masterController"] != 1)
            fail(num(count["obj_masterController"]) + " master controllers");
    }

    std::set<std::tuple<std::string, double, double>> lastFlying_;

    // A shop or collection book: its rows once each, at most one lucky-box
    // popup with its one OK button, the list's rows the same distance apart.
    void listScreen(const json& d, const std::string& screen, std::map<std::string, int>& count) {
        struct List {
            const char *screen, *controller, *row;
            int rows;
            const char *popup, *ok;
        };
        static const List lists[] = {
            {"rm_shop", "obj_shopController", "obj_shopItem", 10, "obj_luckyPopup",
             "obj_luckyPopupOKBtn"},
            {"rm_saunaShop", "obj_saunaShopController", "obj_saunaShopItem", 5,
             "obj_saunaLuckyPopup", "obj_saunaLuckyPopupOKBtn"},
            {"rm_dogam", "obj_dogamController", "obj_dogamBlock", 50, nullptr, nullptr},
            {"rm_dogamSauna", "obj_dogamSaunaController", "obj_dogamSaunaBlock", 32, nullptr,
             nullptr},
        };
        for (const List& l : lists) {
            if (screen != l.screen) continue;
            if (count[l.controller] != 1) fail(num(count[l.controller]) + " " + l.controller);
            if (count[l.row] != l.rows) fail(num(count[l.row]) + " " + l.row + " on " + screen);
            if (l.popup && (count[l.popup] > 1 || count[l.popup] != count[l.ok]))
                fail(num(count[l.popup]) + " " + l.popup + " with " + num(count[l.ok]) + " " +
                     l.ok);
            std::map<double, double> rowY;
            for (const json& e : d["entities"])
                if (e.value("kind", "") == l.row) rowY[e["fields"]["index"].get<double>()] = e["y"];
            for (auto it = rowY.begin(); it != rowY.end() && std::next(it) != rowY.end(); ++it)
                if (std::fabs(std::next(it)->second - it->second - 130) > 1e-6)
                    return fail(std::string(l.row) + " rows are not 130 apart on " + screen);
        }
    }

    void bathHall(const json& d, bool settled) {
        const int seats =
            seatsOf(d["selectedBath"].is_number() ? d["selectedBath"].get<double>() : 26);
        std::set<double> seatsTaken, rows;
        int wishing = 0, offering = 0, animals = 0;
        std::map<std::string, int> count;
        std::vector<json> blocks;
        std::string arrowState;
        bool arrowIdle = false;
        for (const json& e : d["entities"]) {
            const std::string kind = e.value("kind", "");
            const json& f = e["fields"];
            ++count[kind];
            if (kind == "obj_itemBlock") blocks.push_back(e);
            if (kind == "obj_itemRightArrow") {
                arrowState = f.value("state", "");
                arrowIdle = f["noNeed"] == 1;
            }
            // An item flies back at 30 units a frame: from within about
            // 10000 units it is back in the 6 s the play settles.
            if (f.contains("isCancel") && settled &&
                (f["isCancel"] != 1 ||
                 std::max(std::fabs(e["x"].get<double>()), std::fabs(e["y"].get<double>())) < 9000))
                fail(kind + " is still out of the tray 6 s after the last release");
            if (!f.contains("bathPosID")) continue;
            ++animals;
            animal(d, kind, f, seats);
            if (!seatsTaken.insert(f["bathPosID"].get<double>()).second)
                fail("two animals sit on seat " + f["bathPosID"].dump());
            if (!rows.insert(f["animalID"].get<double>()).second)
                fail("animal row " + f["animalID"].dump() + " sits twice");
            wishing += f["state"] == 2;
            offering += f["state"] == 1;
        }
        if (animals > seats) fail(num(animals) + " animals in a bath of " + num(seats) + " seats");
        if (wishing > 6) fail(num(wishing) + " animals wish at once; at most 6 may");
        if (offering > 9) fail(num(offering) + " animals offer acorns at once; at most 9 may");
        // Each animal has its bubble and its water ring, and nothing more.
        for (const char* k : {"obj_steamEffect", "obj_waveEffect"})
            if (count[k] != animals)
                fail(num(count[k]) + " " + k + " for " + num(animals) + " animals");
        // The hall's fixed entities exist once.
        for (const char* k : {"obj_cotroller", "obj_itemController", "obj_itemRightArrow",
                              "obj_bath", "obj_bathFront", "obj_guiMenuBtn", "obj_guiMoney",
                              "obj_guiGoldMoney", "obj_guiReputation", "obj_archivementController"})
            if (count[k] != 1) fail(num(count[k]) + " " + k + " in the bath hall");
        // Flying rewards keep moving until they arrive; one at the same place
        // as a second before never arrives. (Showers and other timers may
        // send a new one at any time, so one in flight alone is no fault.)
        static const std::set<std::string> flying = {"obj_dotoriEffect", "obj_dotoriFastEffect",
                                                     "obj_goldEffect", "obj_heartMovingEffect"};
        std::set<std::tuple<std::string, double, double>> now;
        for (const json& e : d["entities"]) {
            const std::string kind = e.value("kind", "");
            if (!flying.count(kind) || !e["x"].is_number() || !e["y"].is_number()) continue;
            now.insert({kind, e["x"].get<double>(), e["y"].get<double>()});
        }
        if (settled)
            for (const auto& f : now)
                if (lastFlying_.count(f)) fail(std::get<0>(f) + " never arrived");
        lastFlying_ = std::move(now);
        tray(d, blocks, arrowState, arrowIdle);
    }

    // With no rebuild pending the tray holds one block per held item, in row
    // order, all on the page the arrow says is shown.
    void tray(const json& d, const std::vector<json>& blocks, const std::string& arrow, bool idle) {
        if (d["isItemBlockChanged"] != 0) return;
        std::vector<double> held, shown;
        const json& items = d["itemState"];
        for (std::size_t r = 0; r < items.size(); ++r)
            if (items[r]["count"].is_number() && items[r]["count"].get<double>() > 0)
                held.push_back(static_cast<double>(r));
        std::vector<std::pair<double, double>> byIndex;
        for (const json& b : blocks)
            byIndex.push_back({b["fields"]["index"].get<double>(), b["x"].get<double>()});
        std::sort(byIndex.begin(), byIndex.end());
        for (auto& [index, x] : byIndex) shown.push_back(index);
        if (shown != held) {
            std::string got, want;
            for (double b : shown) got += " " + num(b);
            for (double h : held) want += " " + num(h);
            return fail("the tray shows the items" + got + " but the player holds" + want);
        }
        if (idle != (held.size() <= 5))
            fail("the tray arrow is " + std::string(idle ? "idle" : "active") + " with " +
                 num(held.size()) + " items held");
        const bool second = arrow == "stopRight" || arrow == "left";
        if (!second && arrow != "right" && arrow != "stopLeft")
            fail("the tray arrow is in state '" + arrow + "'");
        const double shift = second && !idle ? -576 : 0;
        for (std::size_t k = 0; k < byIndex.size(); ++k) {
            const double at = (k < 5 ? 50.0 + 100 * k : 626.0 + 100 * (k - 5)) + shift;
            if (byIndex[k].second != at) {
                fail("tray block " + num(k) + " stands at x " + num(byIndex[k].second) +
                     " with the arrow in state '" + arrow + "'; expected " + num(at));
                break;
            }
        }
    }

    // The seat column of the sauna animals: each seat held once, seat 8 by
    // animal 11 alone (outside the sauna too: leaving it keeps the seats).
    void seatColumn(const json& d) {
        const json& rows = d["animalSaunaState"];
        std::set<double> held;
        for (std::size_t r = 0; rows.is_array() && r < rows.size(); ++r) {
            const json& seat = rows[r]["seat"];
            if (seat == -1) continue;
            if (!isWhole(seat) || seat.get<double>() < 0 || seat.get<double>() > 11)
                fail("sauna animal " + num(r) + " holds seat " + seat.dump());
            else if (!held.insert(seat.get<double>()).second)
                fail("two sauna animals hold seat " + seat.dump());
            if ((r == 11) != (seat == 8))
                fail("sauna animal " + num(r) + " holds seat " + seat.dump());
        }
    }

    void saunaRoom(const json& d) {
        const json& rows = d["animalSaunaState"];
        std::map<std::string, int> count;
        std::vector<json> blocks;
        json arrow;
        for (const json& e : d["entities"]) {
            const std::string kind = e.value("kind", "");
            const json& f = e["fields"];
            ++count[kind];
            if (kind == "obj_saunaItemBlock") blocks.push_back(e);
            if (kind == "obj_saunaItemRightArrow") arrow = f;
            const bool walker = kind.rfind("obj_saunaWalkAnimal", 0) == 0;
            const bool sitter = kind.rfind("obj_saunaSeatAnimal", 0) == 0;
            if (!walker && !sitter) continue;
            const json& row = f["animalIndex"];
            if (!isWhole(row) || row.get<double>() < 0 || row.get<double>() > 31) {
                fail(kind + " has no sauna animal row: " + row.dump());
                continue;
            }
            const json& a = rows[static_cast<std::size_t>(row.get<double>())];
            if (a["unlocked"] != 1) fail(kind + " of an undiscovered row is in the sauna");
            if (a["seat"] != f["seatIndex"])
                fail(kind + " on seat " + f["seatIndex"].dump() + " but its row holds " +
                     a["seat"].dump());
            if (sitter) {
                static const std::set<json> states = {-1, "normal", 0, 1, 11, 2, 22, "out"};
                if (!states.count(f["state"])) fail(kind + " is in state " + f["state"].dump());
                const json& wish = f["choosedItem"];
                if (!isWhole(wish) || wish.get<double>() < 5 || wish.get<double>() > 9)
                    fail(kind + " wishes for snack " + wish.dump());
            }
        }
        const double keep = d["fireKeep"].is_number() ? d["fireKeep"].get<double>() : -1;
        if (keep < 0 || keep > 1020) fail("fireKeep is " + d["fireKeep"].dump());
        const double fire = d["fireTime"].is_number() ? d["fireTime"].get<double>() : 2000;
        if (fire > 1020) fail("fireTime is " + d["fireTime"].dump());
        for (const json& b : d["bakeState"]) {
            const json& item = b["bakeItem"];
            if (item != -1 && (!isWhole(item) || item.get<double>() < 0 || item.get<double>() > 4))
                fail("a grill place holds " + item.dump());
        }
        for (const char* k :
             {"obj_saunaRoomController", "obj_saunaAnimalsController", "obj_fireWork",
              "obj_fireLevel", "obj_saunaTimer", "obj_saunaItemController",
              "obj_saunaItemRightArrow", "obj_archivementController", "obj_guiMenuBtn"})
            if (count[k] != 1) fail(num(count[k]) + " " + k + " in the sauna");
        // The stove asks for a tap exactly while the fire is out and unkept:
        // how to light it until it first burned, then that it went out.
        const bool out = fire <= 0 && d["fireAlbaStartTime"] == -1;
        roomHint(d, "obj_stoveHint", out, d["fireStartTime"] == 0 ? 129 : 130);
        // With no rebuild pending: one slot per held snack.
        if (d["isSaunaItemBlockChanged"] != 0) return;
        std::multiset<double> shown, held;
        for (const json& b : blocks) shown.insert(b["fields"]["index"].get<double>());
        const json& items = d["itemSaunaState"];
        for (std::size_t r = 0; r < items.size(); ++r)
            if (items[r]["count"].is_number() && items[r]["count"].get<double>() > 0)
                held.insert(static_cast<double>(r));
        if (shown != held) fail("the sauna tray does not show the held snacks");
        bool baked = false;
        for (double r : held) baked = baked || r >= 5;
        if (arrow.is_object() && arrow["disabled"] == baked)
            fail(std::string("the sauna tray arrow is ") +
                 (baked ? "off with baked snacks held" : "on with no baked snack held"));
    }

    void animal(const json& d, const std::string& kind, const json& f, int seats) {
        const std::string who = kind + " (row " + f["animalID"].dump() + ")";
        const json& pos = f["bathPosID"];
        if (!isWhole(pos) || pos.get<double>() < 0 || pos.get<double>() >= seats)
            fail(who + " sits on seat " + pos.dump() + " of a bath with " + num(seats));
        const json& row = f["animalID"];
        if (!isWhole(row) || row.get<double>() < 0 || row.get<double>() > 49)
            return fail(who + " has no animal row");
        const json& entry = d["animalState"][static_cast<std::size_t>(row.get<double>())];
        if (entry["animalKind"] != kind) fail(who + " is not of its row's kind");
        if (entry["unlocked"] != 1) fail(who + " sits in the bath undiscovered");
        // State 3 lasts only within the frame that pays.
        const json& st = f["state"];
        if (st != 0 && st != 1 && st != 2) fail(who + " is in state " + st.dump());
        const double maxHP = 10 + 0.5 * row.get<double>();
        if (f["maxHP"] != maxHP) fail(who + " has maxHP " + f["maxHP"].dump());
        if (!f["tempMaxHP"].is_number() || f["tempMaxHP"].get<double>() > maxHP)
            fail(who + " has tempMaxHP " + f["tempMaxHP"].dump() + " above its maxHP");
        // Below 0 only after the clock was set back.
        if (!isWhole(f["hp"])) fail(who + " has hp " + f["hp"].dump());
        const json& item = f["choosedItem"];
        if (!isWhole(item) || item.get<double>() < 0 || item.get<double>() > 9)
            fail(who + " wishes for item " + item.dump());
        if (f["hasItem"] != 0 && f["hasItem"] != 1) fail(who + " hasItem " + f["hasItem"].dump());
        if (f["dung"] != 0 && f["dung"] != 2) fail(who + " bobs by " + f["dung"].dump());
        if (!f["money"].is_number() || f["money"].get<double>() < 1)
            fail(who + " pays " + f["money"].dump());
    }

    std::set<std::string> screens_;
    std::set<std::string> popups_;  // every kind of popup
    std::string where_;
    double lastFrame_ = -1;
    std::map<std::string, double> high_;
};

// What a save holds, as a dump shows it: rewards still in flight count, since
// they are credited (and saved) when the game ends before they arrive.
json progressOf(const json& d) {
    json p = json::object();
    for (const char* f :
         {"money", "goldMoney", "reputation", "achievementLevel", "firstGame", "selectedBath",
          "BGM", "SFX", "isItemAlba", "saunaUnlock", "fireKeep", "isAllTrophy"})
        p[f] = d[f];
    for (const json& e : d["entities"]) {
        const std::string kind = e.value("kind", "");
        const json& f = e["fields"];
        const char* into = kind == "obj_dotoriEffect" || kind == "obj_dotoriFastEffect" ? "money"
                           : kind == "obj_goldEffect"        ? "goldMoney"
                           : kind == "obj_heartMovingEffect" ? "reputation"
                                                             : nullptr;
        static const json none;
        const json& v = f.contains("money")        ? f["money"]
                        : f.contains("reputation") ? f["reputation"]
                                                   : none;
        if (into && v.is_number() && p[into].is_number())
            p[into] = p[into].get<double>() + v.get<double>();
    }
    auto cols = [&](const char* t, std::vector<const char*> names) {
        json rows = json::array();
        for (const json& r : d[t]) {
            json o = json::object();
            for (const char* c : names) o[c] = r[c];
            rows.push_back(o);
        }
        p[t] = rows;
    };
    cols("animalState", {"unlocked", "level", "visitCount"});
    cols("itemState", {"count"});
    cols("animalSaunaState", {"unlocked", "level", "visitCount"});
    cols("itemSaunaState", {"count"});
    return p;
}

// The differences between two progress objects, one line each.
std::string progressDiff(const json& was, const json& now) {
    std::string out;
    for (const json& d : json::diff(was, now)) {
        const json::json_pointer at(d["path"].get<std::string>());
        out += "  " + at.to_string() + ": " + (was.contains(at) ? was[at].dump() : "-") + " -> " +
               (now.contains(at) ? now[at].dump() : "-") + "\n";
    }
    return out;
}

std::uint64_t seedOf() {
    return static_cast<std::uint64_t>(envNumber("PURLO_MONKEY_SEED", 1));
}

class MonkeyPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder per seed, so that soaks with several seeds can run at once.
        dir = fs::path(PURLO_TEST_TMP) / ("monkey-seed" + std::to_string(seedOf())) /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        Runtime runtime;
        registerGame(runtime);
        const Kind* popup = runtime.registry.find("obj_superPopup");
        for (const auto& k : runtime.registry.all())
            if (k->isA(popup) && k.get() != popup) popupKinds.insert(k->name);
        for (const std::string& s : runtime.screenNames()) {
            allScreens.insert(s);
            // Shown only when a save file cannot be read (it sends anyone
            // else on at once).
            if (s != kSaveProblemScreen) screens.push_back(s);
        }
    }

    // A passing play keeps only its scripts and logs; a failing one keeps
    // its dumps to look at.
    void TearDown() override {
        if (HasFailure()) return;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.path().extension() == ".json" || e.path().extension() == ".png")
                fs::remove(e.path(), ec);
    }

    struct Outcome {
        bool ok = false;
        std::string why;
    };

    // Runs one leg headless with the given flags; true when it exited with 0.
    Outcome run(const std::string& script, const std::string& name, const std::string& flags) {
        const fs::path file = dir / (name + ".script");
        std::ofstream(file) << script;
        const fs::path log = dir / (name + ".log");
        const std::string cmd = "timeout 600 " + std::string(PURLO_BIN) +
                                " --headless --seed 1 --save-dir " + (dir / "save").string() + " " +
                                flags + " --script " + file.string() + " >" + log.string() +
                                " 2>&1";
        const int status = std::system(cmd.c_str());
        Outcome o;
        o.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!o.ok) {
            std::ifstream in(log);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string text = ss.str();
            if (text.size() > 4000) text = "..." + text.substr(text.size() - 4000);
            o.why = cmd + "\nexit " +
                    (WIFEXITED(status) ? std::to_string(WEXITSTATUS(status))
                                       : "by signal " + std::to_string(WTERMSIG(status))) +
                    "\n" + text;
        }
        return o;
    }

    // Plays `legs` legs of `frames` frames each with the flags, checking every
    // dump and each restart against the previous leg's last state.
    void play(const std::string& flags, int legs, long long frames, std::uint64_t seed) {
        Checker checker(allScreens, popupKinds);
        std::vector<Point> learned;
        json lastProgress, lastDump;
        std::string lastName;
        // Dumps are slow to write and read in a sanitised build: fewer there.
        const long long dumpEvery = std::max(120LL, frames / (kSanitized ? 12 : 40));
        for (int leg = 0; leg < legs; ++leg) {
            const std::string name = "leg" + std::to_string(leg);
            Monkey monkey(seed * 1000 + static_cast<std::uint64_t>(leg), screens, learned);
            monkey.keepOffEndButton = flags.find("other") != std::string::npos;
            const std::string script = monkey.leg(frames, dumpEvery, dir.string(), name + "_",
                                                  kSanitized ? 1 : 4, lastDump);
            Outcome o = run(script, name, flags);
            ASSERT_TRUE(o.ok) << "the game failed on " << (dir / (name + ".script")) << "\n"
                              << o.why;
            std::vector<json> dumps;
            checker.newRun();
            for (int i = 0; i < monkey.dumps(); ++i) {
                char file[48];
                std::snprintf(file, sizeof file, "%s_%03d.json", name.c_str(), i);
                std::ifstream in(dir / file);
                if (!in) break;  // the player ended the game (the menu's end button)
                json d = json::parse(in, nullptr, false);
                checker.check(d, (dir / file).string(), i == monkey.dumps() - 1);
                for (const json& e : d["entities"])
                    if (e.contains("bbox") && e["fields"].contains("canClick")) {
                        const json& b = e["bbox"];
                        learned.push_back({(b[0].get<double>() + b[2].get<double>()) / 2,
                                           (b[1].get<double>() + b[3].get<double>()) / 2});
                    }
                dumps.push_back(std::move(d));
            }
            ASSERT_FALSE(dumps.empty()) << "no dump written by " << (dir / (name + ".script"));
            if (!lastProgress.is_null()) {
                const json now = progressOf(dumps.front());
                EXPECT_TRUE(now == lastProgress)
                    << name << " started from other progress than " << lastName << " ended with:\n"
                    << progressDiff(lastProgress, now);
            }
            // A leg the player ended early may have played on after its
            // last dump; the next start is then not compared.
            const bool complete = static_cast<int>(dumps.size()) == monkey.dumps();
            lastProgress = complete ? progressOf(dumps.back()) : json();
            lastDump = complete ? dumps.back() : json();
            lastName = name;
            // Keep the learned buttons few and distinct.
            std::map<std::pair<int, int>, Point> unique;
            for (Point p : learned) unique.emplace(std::make_pair(int(p.x), int(p.y)), p);
            learned.clear();
            for (auto& [k, p] : unique) learned.push_back(p);
        }
        std::string all;
        for (const Checker::Failure& f : checker.failures)
            all += f.what + "\n    first in " + f.first + ", seen in " + std::to_string(f.dumps) +
                   " dump(s)\n";
        EXPECT_TRUE(checker.failures.empty()) << "broken states:\n" << all;
    }

    fs::path dir;
    std::set<std::string> allScreens;
    std::set<std::string> popupKinds;
    std::vector<std::string> screens;
};

// Found by the restless play: a reload by the title's reset that brings back
// item counts must rebuild the persistent bath hall's tray, or a held item has
// no block (or an item no longer held keeps one).
TEST_F(MonkeyPlay, TheTitleResetThatReloadsOtherCountsRebuildsTheTray) {
    std::ifstream in(fs::path(PURLO_SCENARIO_DIR) / "monkey_reset_reload.script");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string script = ss.str();
    for (std::size_t p; (p = script.find("$DIR")) != std::string::npos;)
        script.replace(p, 4, dir.string());
    Outcome o = run(script, "reset", "");
    ASSERT_TRUE(o.ok) << o.why;
    std::ifstream dumpFile(dir / "reset.json");
    const json d = json::parse(dumpFile, nullptr, false);
    ASSERT_EQ(d.value("screen", ""), "rm_bath00");
    ASSERT_EQ(d["itemState"][9]["count"], 1) << "the reset did not reload the saved count";
    Checker checker(allScreens, popupKinds);
    checker.check(d, "after the reset");
    for (const Checker::Failure& f : checker.failures) ADD_FAILURE() << f.what;
}

long long mainFrames() {
    return envNumber("PURLO_MONKEY_FRAMES", kSanitized ? 40000 : 1200000);
}

TEST_F(MonkeyPlay, RestlessPlayKeepsEveryStateSaneAndEveryRestartKeepsProgress) {
    play("", 4, mainFrames() / 4, seedOf());
}

struct Variant {
    const char* flags;
};
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.flags;
}

class MonkeyVariants : public MonkeyPlay, public ::testing::WithParamInterface<Variant> {};

TEST_P(MonkeyVariants, RestlessPlayInOtherLanguagesAndSystems) {
    play(GetParam().flags, 2, mainFrames() / 16, seedOf() + 7);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyVariants,
                         ::testing::Values(Variant{"--lang ko-KR --platform ios"},
                                           Variant{"--lang ja-JP --platform other"},
                                           Variant{"--lang ru-RU --platform android"},
                                           Variant{"--lang zh-TW --platform other"}),
                         [](const auto& info) {
                             std::string n = info.param.flags;
                             std::string out;
                             for (char c : n)
                                 if (std::isalnum(static_cast<unsigned char>(c))) out += c;
                             return out;
                         });

}  // namespace
}  // namespace purlo
