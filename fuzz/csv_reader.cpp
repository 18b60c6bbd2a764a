// Comma-separated text may come from anywhere: any bytes must read record by record to the end
// without a fault, each record moving the reader forwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ui/io/UGUIByteReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quell::UGUIByteReader reader(std::vector<std::uint8_t>(data, data + size));
    std::size_t records = 0;
    while (quell::UGUIBetterList<std::string>* fields = reader.ReadCSV()) {
        // Every field is readable (text after a closing quote may repeat the quoted part: that is
        // the reader's way with malformed quoting, not a fault).
        std::size_t total = 0;
        for (int i = 0; i < fields->size; ++i) total += (*fields)[i].size();
        if (++records > size) std::abort();  // each record takes at least one byte
        (void)total;
    }
    return 0;
}
