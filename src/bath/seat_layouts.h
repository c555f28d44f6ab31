// Seat positions of the bath hall, in screen units, seat 0 first, for each
// bath size. The few seats whose animal or bubble would stand under the
// go-to column or past the screen's edge sit just beside that place. The game seats animals on them
// and the art tool fits every bath's water around them, so both read this one table. Plain data: no
// runtime, no SDL.
#pragma once

#include <array>
#include <span>

namespace purlo::seats {

struct Seat {
    double x, y;
};

inline constexpr std::array<Seat, 10> kLayout10 = {{{190, 550},
                                                    {290, 530},
                                                    {390, 560},
                                                    {150, 610},
                                                    {260, 630},
                                                    {350, 620},
                                                    {430, 630},
                                                    {180, 700},
                                                    {270, 730},
                                                    {370, 720}}};

inline constexpr std::array<Seat, 20> kLayout20 = {
    {{120, 550}, {210, 510}, {310, 510}, {400, 520}, {160, 630}, {220, 570}, {340, 570},
     {470, 560}, {70, 610},  {280, 620}, {390, 610}, {510, 620}, {100, 690}, {220, 690},
     {330, 700}, {420, 660}, {160, 740}, {280, 750}, {410, 740}, {500, 690}}};

inline constexpr std::array<Seat, 30> kLayout30 = {
    {{150, 470}, {250, 440}, {370, 450}, {450, 480}, {120, 540}, {220, 510}, {305, 500}, {400, 520},
     {490, 540}, {70, 590},  {150, 620}, {220, 570}, {280, 620}, {320, 570}, {440, 590}, {520, 590},
     {70, 670},  {150, 700}, {220, 660}, {320, 680}, {375, 620}, {450, 670}, {510, 650}, {130, 760},
     {230, 740}, {270, 780}, {330, 745}, {390, 700}, {410, 780}, {490, 740}}};

inline constexpr std::array<Seat, 40> kLayout40 = {
    {{130, 450}, {220, 440}, {320, 440}, {430, 460}, {530, 486}, {50, 500},  {120, 510},
     {200, 500}, {290, 500}, {380, 510}, {460, 530}, {530, 540}, {40, 570},  {120, 580},
     {220, 570}, {320, 570}, {420, 580}, {510, 610}, {40, 620},  {120, 650}, {200, 640},
     {290, 640}, {360, 640}, {430, 660}, {530, 680}, {38, 680},  {90, 730},  {180, 710},
     {270, 710}, {360, 710}, {450, 710}, {180, 780}, {270, 780}, {350, 770}, {430, 780},
     {520, 760}, {150, 830}, {250, 850}, {340, 850}, {420, 840}}};

inline constexpr std::array<Seat, 50> kLayout50 = {
    {{130, 450}, {220, 440}, {320, 440}, {420, 450}, {540, 486}, {50, 500},  {120, 510}, {200, 500},
     {290, 500}, {380, 510}, {460, 540}, {530, 560}, {40, 570},  {120, 580}, {220, 570}, {320, 570},
     {420, 580}, {510, 610}, {40, 620},  {120, 650}, {200, 640}, {290, 640}, {360, 640}, {430, 660},
     {530, 680}, {38, 680},  {90, 730},  {170, 690}, {270, 710}, {360, 710}, {450, 710}, {150, 780},
     {270, 780}, {350, 770}, {430, 780}, {530, 730}, {160, 830}, {250, 850}, {340, 850}, {420, 840},
     {40, 430},  {110, 400}, {190, 390}, {290, 380}, {390, 390}, {480, 866}, {530, 800}, {40, 770},
     {210, 750}, {500, 500}}};

// The layout of a bath with `seats` seats; empty for any other count.
constexpr std::span<const Seat> layout(int seats) {
    switch (seats) {
        case 10:
            return kLayout10;
        case 20:
            return kLayout20;
        case 30:
            return kLayout30;
        case 40:
            return kLayout40;
        case 50:
            return kLayout50;
        default:
            return {};
    }
}

}  // namespace purlo::seats
