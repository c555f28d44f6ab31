// The save record's byte form: building, checking, reading and restamping it.
#include "save/save_record.h"

#include <cstring>

#include "platform/util.h"

namespace purlo {

namespace {

// The text starting at `pos`: its end (the zero byte) or nullopt when the
// bytes run out first.
std::optional<std::size_t> textEnd(const std::uint8_t* data, std::size_t size, std::size_t pos) {
    // Without this test, a pos beyond size would make size - pos wrap round to a huge length for
    // memchr.
    if (pos >= size) return std::nullopt;
    const void* z = std::memchr(data + pos, 0, size - pos);
    if (!z) return std::nullopt;
    return static_cast<std::size_t>(static_cast<const std::uint8_t*>(z) - data);
}

// Shifts the bytes in from the last to the first, so the result does not depend on the machine's
// byte order: 1.0 is stored as six zero bytes, then F0 and 3F.
double readLittleEndianReal(const std::uint8_t* p) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

}  // namespace

SaveRecordWriter::SaveRecordWriter() : area_(kSaveRecordMinBytes, 0) {}

void SaveRecordWriter::reserve(std::size_t more) {
    // Growing to at least double keeps copying rare: with 7990 of 8000 bytes used, 20 more need
    // 8010 and the area becomes 16000. The added bytes are zero, like the rest of the area.
    if (pos_ + more > area_.size()) area_.resize(std::max(pos_ + more, area_.size() * 2), 0);
}

void SaveRecordWriter::real(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    reserve(8);
    for (int i = 0; i < 8; ++i) area_[pos_++] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void SaveRecordWriter::text(const std::string& s) {
    std::size_t n = s.find('\0');
    if (n == std::string::npos) n = s.size();
    reserve(n + 1);
    std::memcpy(area_.data() + pos_, s.data(), n);
    pos_ += n;
    area_[pos_++] = 0;
}

std::vector<std::uint8_t> SaveRecordWriter::finish() {
    // The digest is computed before text() appends it, so it covers the pos_ bytes of fields and
    // neither itself nor the zero filling.
    text(md5Hex(area_.data(), pos_));
    // A record longer than 8000 bytes is written up to its digest.
    if (area_.size() > kSaveRecordMinBytes) area_.resize(std::max(pos_, kSaveRecordMinBytes));
    // The area is moved out while pos_ stays, so one writer builds one record.
    return std::move(area_);
}

std::optional<std::size_t> saveRecordDigestOffset(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 8 * kSaveRecordReals;
    if (size < pos) return std::nullopt;
    for (int i = 0; i < kSaveRecordTexts; ++i) {
        auto end = textEnd(data, size, pos);
        if (!end) return std::nullopt;
        pos = *end + 1;
    }
    return pos;
}

bool saveRecordComplete(const std::uint8_t* data, std::size_t size) {
    if (size < kSaveRecordMinBytes) return false;
    auto at = saveRecordDigestOffset(data, size);
    if (!at) return false;
    auto end = textEnd(data, size, *at);
    // The length is checked before the next line reads 32 characters, so a short text cannot make
    // it read past the end.
    if (!end || *end - *at != kSaveDigestChars) return false;
    std::string stored(reinterpret_cast<const char*>(data + *at), kSaveDigestChars);
    return stored == md5Hex(data, *at);
}

std::optional<SaveRecordFields> readSaveRecord(const std::uint8_t* data, std::size_t size) {
    if (!saveRecordComplete(data, size)) return std::nullopt;
    SaveRecordFields f;
    for (int i = 0; i < kSaveRecordReals; ++i) f.reals[i] = readLittleEndianReal(data + 8 * i);
    std::size_t pos = 8 * kSaveRecordReals;
    f.texts.reserve(kSaveRecordTexts);
    for (int i = 0; i < kSaveRecordTexts; ++i) {
        // Needs no test for nullopt, because saveRecordComplete has already walked the same thirty
        // texts.
        std::size_t end = *textEnd(data, size, pos);
        f.texts.emplace_back(reinterpret_cast<const char*>(data + pos), end - pos);
        pos = end + 1;
    }
    f.digestOffset = pos;
    return f;
}

bool restampSaveRecord(std::vector<std::uint8_t>& bytes, double stamp) {
    auto rec = readSaveRecord(bytes);
    if (!rec) return false;
    std::uint64_t bits;
    std::memcpy(&bits, &stamp, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    // Comes after the stamp bytes are in place, since the digest covers them. The stamp has a
    // fixed width, so the old digest offset still holds and the new digits replace the old ones
    // exactly.
    std::string digest = md5Hex(bytes.data(), rec->digestOffset);
    std::memcpy(bytes.data() + rec->digestOffset, digest.data(), kSaveDigestChars);
    return true;
}

}  // namespace purlo
