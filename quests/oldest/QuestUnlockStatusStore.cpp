/*
 * Turns a list of statuses into text and back, and keeps it in the key-value store under the
 * current slot's key. Write goes through Encode and ToBase64, and Read reverses the path through
 * Decode and FromBase64. A stored value has to pass the Base64 check, the length check and the
 * marker check before a status is taken from it. Asking for the key can give the save its id, so
 * reading alone may change the save data in memory.
 */
#include "quests/oldest/QuestUnlockStatusStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/save/SaveData.h"
#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t IntArrayMarker = 1;

int SextetOf(char c) {
    const std::size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Three bytes make four characters and a partial group is rounded up: 5 bytes give 7 / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero bits. The single byte 1 makes the block 65536, whose sextets
        // 0 and 16 give A and Q, and padding completes it to AQ==.
        const std::uint32_t block = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                    (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0u) |
                                    (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0u);
        out += Alphabet[(block >> 18) & 63];
        out += Alphabet[(block >> 12) & 63];
        out += left > 1 ? Alphabet[(block >> 6) & 63] : '=';
        out += left > 2 ? Alphabet[block & 63] : '=';
    }
    return out;
}

// None for text that is not strict padded Base64.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    // Empty text passes here and gives no bytes, which Decode then rejects for its length.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Padding only closes the last block, and only in its last two places.
                if (!last || k < 2) return std::nullopt;
                ++padding;
                // Padding still shifts the block, so the real bytes stay in its high places: AQ==
                // gives 65536 again, and its top byte is 1.
                block <<= 6;
                continue;
            }
            // A character after padding, as in AQ=B, makes the text invalid.
            if (padding > 0) return std::nullopt;
            const int sextet = SextetOf(c);
            if (sextet < 0) return std::nullopt;
            block = (block << 6) | static_cast<std::uint32_t>(sextet);
        }
        out.push_back(static_cast<std::uint8_t>(block >> 16));
        // One padding character leaves two bytes of the block, and two leave one.
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(block >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(block));
    }
    return out;
}

} // namespace

std::string QuestUnlockStatusStore::Key() {
    SaveData& save = SaveData::current();
    // A new game not yet saved has no id: it gets the one its first save would write, rather than
    // sharing one list with every other unsaved game.
    if (save.SlotGuid.empty()) save.SlotGuid = engine::Guid::NewGuid().ToString();
    return std::string(BaseKey) + "." + save.SlotGuid;
}

std::vector<int> QuestUnlockStatusStore::Read() {
    const std::string key = Key();
    if (!engine::KeyValueStore::HasKey(key)) return {};
    return Decode(engine::KeyValueStore::GetString(key), key);
}

void QuestUnlockStatusStore::Write(const std::vector<int>& statuses) {
    engine::KeyValueStore::SetString(Key(), Encode(statuses));
}

void QuestUnlockStatusStore::Delete() {
    engine::KeyValueStore::DeleteKey(Key());
}

std::string QuestUnlockStatusStore::Encode(const std::vector<int>& statuses) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + statuses.size() * 4);
    bytes.push_back(IntArrayMarker);
    for (const int status : statuses) {
        // Shifting the unsigned form splits a negative status into its bytes as well. The list
        // holding just 1 becomes the bytes 1,1,0,0,0, or AQEAAAA= as text.
        const auto value = static_cast<std::uint32_t>(status);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return ToBase64(bytes);
}

std::vector<int> QuestUnlockStatusStore::Decode(std::string_view text, std::string_view key) {
    const std::optional<std::vector<std::uint8_t>> bytes = FromBase64(text);
    // The marker adds one byte to the groups of four, so two statuses take 9 bytes and leave a
    // remainder of 1. A marker alone is valid and gives an empty list without a warning.
    if (!bytes || bytes->size() % 4 != 1) {
        engine::Log::Warning("Corrupt preference file for " + std::string(key));
        return {};
    }
    if ((*bytes)[0] != IntArrayMarker) {
        engine::Log::Warning(std::string(key) + " is not a int array");
        return {};
    }
    std::vector<int> statuses;
    statuses.reserve(bytes->size() / 4);
    // Starts after the marker and needs a full group: with 9 bytes it reads at 1 and 5, then
    // stops.
    for (std::size_t i = 1; i + 3 < bytes->size(); i += 4) {
        std::uint32_t value = 0;
        // The lowest byte comes first, matching Encode: 1,1,0,0 gives 1 + 256 = 257.
        for (std::size_t k = 0; k < 4; ++k)
            value |= static_cast<std::uint32_t>((*bytes)[i + k]) << (8 * k);
        statuses.push_back(static_cast<int>(value));
    }
    return statuses;
}
