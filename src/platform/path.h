// Paths: polylines walked by entities with a position from 0 to 1.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace purlo {

struct Path {
    std::string name;
    std::vector<std::pair<double, double>> points;
    bool closed = false;
    double length() const;
    // Point at position t in 0..1 along the path's length.
    std::pair<double, double> at(double t) const;
};

}  // namespace purlo
