#pragma once
// The write sequence of the store's crash-safety test, shared by the writer child and the test
// that checks what survived: operation i touches one of eight keys with a value made from i,
// or deletes it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/store/SecureStore.h"

namespace storecrash {

constexpr int kKeys = 8;

using Value = std::variant<int, float, bool, std::string>;

struct Op {
    std::string key;
    std::optional<Value> value;  // nothing: delete
};

inline std::string keyName(int k) { return "crash_key_" + std::to_string(k) + "_none_com.herofight.game"; }

inline Op opAt(int64_t i) {
    const int k = static_cast<int>(i % kKeys);
    Op op{keyName(k), std::nullopt};
    if (i % 9 == 4) return op;  // every ninth operation is a delete
    switch (k % 4) {
        case 0:
            op.value = static_cast<int>(i);
            break;
        case 1:
            op.value = static_cast<float>(i) * 0.5f;
            break;
        case 2:
            op.value = (i / kKeys) % 2 == 1;
            break;
        default:
            // Texts of varying length, some spanning several database pages.
            op.value = "v" + std::to_string(i) + ":" +
                       std::string(static_cast<size_t>((i * 997) % 9000), 'a' + static_cast<char>(i % 26));
    }
    return op;
}

// The key's kind decides how it is written and read back.
inline std::optional<Value> readBack(plat::SecureStore& store, int k) {
    const std::string key = keyName(k);
    if (!store.hasKey(key)) return std::nullopt;
    switch (k % 4) {
        case 0:
            return Value(store.getInt(key, -1));
        case 1:
            return Value(store.getFloat(key, -1.f));
        case 2:
            return Value(store.getBool(key, false));
        default:
            return Value(store.getString(key, "<absent>"));
    }
}

inline bool apply(plat::SecureStore& store, const Op& op) {
    if (!op.value) return store.deleteKey(op.key);
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>)
                return store.setInt(op.key, v);
            else if constexpr (std::is_same_v<V, float>)
                return store.setFloat(op.key, v);
            else if constexpr (std::is_same_v<V, bool>)
                return store.setBool(op.key, v);
            else
                return store.setString(op.key, v);
        },
        *op.value);
}

}  // namespace storecrash
