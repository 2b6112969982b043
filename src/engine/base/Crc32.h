// The CRC-32 of bytes, as zip files and PNG chunks sum them: a fingerprint that a single changed byte, or any run of
// changed bits up to 32 long, always changes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Crc32Detail {

using Tables = std::array<std::array<uint32_t, 256>, 8>;

// Table k sums a byte followed by k zero bytes, so that eight bytes are summed at a time.
constexpr Tables MakeTables() {
    constexpr uint32_t Polynomial = 0xedb88320;
    Tables tables{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t sum = byte;
        for (int bit = 0; bit < 8; ++bit) sum = sum & 1 ? (sum >> 1) ^ Polynomial : sum >> 1;
        tables[0][byte] = sum;
    }
    for (size_t k = 1; k < tables.size(); ++k)
        for (uint32_t byte = 0; byte < 256; ++byte)
            tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xff];
    return tables;
}

inline constexpr Tables Slices = MakeTables();

constexpr uint32_t Byte(std::string_view bytes, size_t at) { return uint8_t(bytes[at]); }

}  // namespace Crc32Detail

constexpr uint32_t Crc32(std::string_view bytes) {
    using namespace Crc32Detail;
    uint32_t sum = ~0u;
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        const uint32_t low =
            sum ^ (Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24);
        sum = Slices[7][low & 0xff] ^ Slices[6][(low >> 8) & 0xff] ^ Slices[5][(low >> 16) & 0xff] ^
              Slices[4][low >> 24] ^ Slices[3][Byte(bytes, at + 4)] ^ Slices[2][Byte(bytes, at + 5)] ^
              Slices[1][Byte(bytes, at + 6)] ^ Slices[0][Byte(bytes, at + 7)];
    }
    for (; at < bytes.size(); ++at) sum = Slices[0][(sum ^ Byte(bytes, at)) & 0xff] ^ (sum >> 8);
    return ~sum;
}
