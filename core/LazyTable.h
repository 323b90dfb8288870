#pragma once
// A table read when it is first used: the first get() (or ->, *, a test for null) runs the
// reader and keeps what it read, and every copy of the holder shares that one read. A reader
// that throws leaves the table unread, so the next use reads again and throws the same. A
// holder made from a table holds it as read; one made from a plain pointer borrows the table
// (its owner keeps it alive).
//
//     LazyTable<DataStory> story = LazyTable<DataStory>::deferred([] { return readStory(); });
//     story->storyEmpties.size();  // story.json is read here, once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class T>
class LazyTable {
public:
    using Reader = std::function<std::shared_ptr<T>()>;

    LazyTable() = default;
    LazyTable(std::nullptr_t) {}
    LazyTable(std::shared_ptr<T> table) : slot_(std::make_shared<Slot>(Slot{std::move(table), {}})) {}
    LazyTable(T* borrowed) : LazyTable(std::shared_ptr<T>(std::shared_ptr<T>(), borrowed)) {}
    // A holder of a const table shares the reading of one of a mutable table.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) LazyTable(const LazyTable<U>& other)
        : LazyTable(other ? deferred([other] { return std::shared_ptr<T>(other.shared()); }) : LazyTable()) {}

    // A holder whose table the reader gives on first use.
    static LazyTable deferred(Reader reader) {
        LazyTable out;
        out.slot_ = std::make_shared<Slot>(Slot{nullptr, std::move(reader)});
        return out;
    }

    // Whether the table was read (or given) already; nothing is read to answer.
    bool isRead() const { return slot_ && slot_->table; }

    const std::shared_ptr<T>& shared() const {
        static const std::shared_ptr<T> none;
        if (!slot_) return none;
        if (!slot_->table && slot_->reader) {
            slot_->table = slot_->reader();
            slot_->reader = nullptr;
        }
        return slot_->table;
    }
    T* get() const { return shared().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return slot_ && (slot_->table || slot_->reader); }
    friend bool operator==(const LazyTable& t, std::nullptr_t) { return !t; }

private:
    struct Slot {
        std::shared_ptr<T> table;
        Reader reader;
    };
    std::shared_ptr<Slot> slot_;
};
