// The save record as bytes: six little-endian 64-bit reals, thirty
// zero-terminated UTF-8 texts and the MD5 digest of everything before it as
// one more zero-terminated text of 32 hex digits, in an area of at least
// 8000 bytes that is written whole (zero bytes after the digest).
//
// This layer knows only the byte form; save.h maps the fields to the game state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace purlo {

constexpr std::size_t kSaveRecordMinBytes = 8000;
constexpr int kSaveRecordReals = 6;
constexpr int kSaveRecordTexts = 30;
constexpr std::size_t kSaveDigestChars = 32;

// Builds a record field by field in a zero-filled area of 8000 bytes that
// grows when the record needs more.
class SaveRecordWriter {
  public:
    SaveRecordWriter();
    void real(double v);
    // Writes the text and its zero byte. A zero byte inside the text would end
    // it early for every reader, so the text is cut there.
    void text(const std::string& s);
    // Appends the digest of the bytes written so far and returns the area.
    std::vector<std::uint8_t> finish();
    std::size_t position() const { return pos_; }

  private:
    void reserve(std::size_t more);
    std::vector<std::uint8_t> area_;
    std::size_t pos_ = 0;
};

struct SaveRecordFields {
    std::array<double, kSaveRecordReals> reals{};
    std::vector<std::string> texts;  // the 30 texts before the digest
    std::size_t digestOffset = 0;    // where the digest field starts
};

// Offset of the digest field: after 48 bytes of reals and 30 texts. nullopt
// when the bytes end inside a text (or inside the reals).
std::optional<std::size_t> saveRecordDigestOffset(const std::uint8_t* data, std::size_t size);

// True when the bytes hold a complete record: at least 8000 bytes, 6 reals,
// 30 zero-terminated texts, then a zero-terminated digest text equal to the
// MD5 of every byte before it.
bool saveRecordComplete(const std::uint8_t* data, std::size_t size);

// The fields of a complete record; nullopt when saveRecordComplete is false.
std::optional<SaveRecordFields> readSaveRecord(const std::uint8_t* data, std::size_t size);
inline std::optional<SaveRecordFields> readSaveRecord(const std::vector<std::uint8_t>& b) {
    return readSaveRecord(b.data(), b.size());
}

// Gives a complete record a new stamp (field 1) and the digest that goes with
// it; every other byte stays. False (nothing changed) when it is not complete.
bool restampSaveRecord(std::vector<std::uint8_t>& bytes, double stamp);

}  // namespace purlo
