// Text resources are read line by line and as "key = value" dictionaries: any bytes must read to
// the end without a fault, every line moves the reader forwards, and what is read is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/io/UGUIByteReader.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Broken sequences are replaced as the text is decoded, so nothing ill-formed may come out.
bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (bool skipEmpty : {true, false}) {
        quell::UGUIByteReader lines(bytes);
        std::size_t count = 0;
        while (std::optional<std::string> line = lines.ReadLine(skipEmpty)) {
            Require(IsUtf8(*line));
            Require(++count <= size);  // at least one byte per line
        }
        Require(!lines.canRead());
    }
    quell::UGUIByteReader dictionary(bytes);
    for (const auto& [key, value] : dictionary.ReadDictionary()) Require(IsUtf8(key) && IsUtf8(value));
    Require(!dictionary.canRead());
    Require(IsUtf8(quell::UGUIByteReader::ReadLine(bytes, size / 3, size - size / 3)));
    return 0;
}
