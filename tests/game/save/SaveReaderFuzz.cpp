// Any bytes as a save file: the reader refuses or returns a record, and a record it returns writes
// and reads back equal.
#include "game/save/SaveStream.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<kav::PlayerSaveData> record = kav::SaveFromBytes({data, size}, &error);
    if (!record) return 0;
    std::vector<std::uint8_t> bytes = kav::SaveToBytes(*record);
    std::optional<kav::PlayerSaveData> again = kav::SaveFromBytes(bytes, &error);
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
