// Fuzzes the record check and the record loader. Each input is tried as it is
// and again with its digest made to match, so that the loader's reading of
// every field runs on arbitrary contents; a state loaded that way must save
// into a record that checks.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "platform/util.h"
#include "save/save_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace purlo;
    fuzz::freshGame();
    const bool complete = saveRecordComplete(data, size);
    fuzz::require(loadSaveRecordBytes(data, size) == complete);
    fuzz::require(readSaveRecord(data, size).has_value() == complete);

    auto at = saveRecordDigestOffset(data, size);
    if (!at) return 0;
    std::vector<std::uint8_t> fixed(data, data + *at);
    std::string digest = md5Hex(fixed.data(), fixed.size());
    fixed.insert(fixed.end(), digest.begin(), digest.end());
    fixed.push_back(0);
    if (fixed.size() < kSaveRecordMinBytes) fixed.resize(kSaveRecordMinBytes, 0);
    fuzz::require(saveRecordComplete(fixed.data(), fixed.size()));
    fuzz::freshGame();
    fuzz::require(loadSaveRecordBytes(fixed.data(), fixed.size()));

    std::vector<std::uint8_t> again = buildSaveRecordBytes(20000.5);
    fuzz::require(saveRecordComplete(again.data(), again.size()));
    fuzz::require(again.size() >= kSaveRecordMinBytes);
    return 0;
}
