/*
 * Measures a polyline and finds the point at a fraction of its length. A closed path has one
 * segment more, from the last point back to the first.
 */
#include "platform/path.h"

#include <cmath>

namespace purlo {

double Path::length() const {
    double len = 0;
    std::size_t n = points.size();
    if (n < 2) return 0;
    std::size_t segs = closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
        auto [x1, y1] = points[i];
        auto [x2, y2] = points[(i + 1) % n];
        len += std::hypot(x2 - x1, y2 - y1);
    }
    return len;
}

std::pair<double, double> Path::at(double t) const {
    if (points.empty()) return {0, 0};
    if (points.size() == 1) return points[0];
    if (t <= 0) return points[0];
    std::size_t n = points.size();
    if (t >= 1) return closed ? points[0] : points[n - 1];
    double target = t * length();
    std::size_t segs = closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
        auto [x1, y1] = points[i];
        auto [x2, y2] = points[(i + 1) % n];
        double seg = std::hypot(x2 - x1, y2 - y1);
        // Segments of length 0 are passed over, which keeps the division valid. For (0,0), (10,0),
        // (10,30) and t 0.5 the target is 20: the first segment takes 10, then f is 10/30 and the
        // point (10,10).
        if (target <= seg && seg > 0) {
            double f = target / seg;
            return {x1 + (x2 - x1) * f, y1 + (y2 - y1) * f};
        }
        target -= seg;
    }
    return closed ? points[0] : points[n - 1];
}

}  // namespace purlo
