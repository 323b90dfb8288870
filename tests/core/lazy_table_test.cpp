/*
 * Checks a table holder that puts off reading until the first use and shares the result among its
 * copies. CountingReader supplies deferred holders and records how often they really read, so the
 * tests can tell a shared result from a repeated one. Holders made from a pointer or a shared
 * table skip the reader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/LazyTable.h"

namespace {

struct Table {
    int rows = 0;
};

// A reader that counts its reads and throws while told to.
struct CountingReader {
    int reads = 0;
    bool broken = false;
    // The callback keeps a pointer to this reader, so the reader must outlive the holders it hands
    // out.
    LazyTable<Table> holder() {
        return LazyTable<Table>::deferred([this] {
            ++reads;
            if (broken) throw std::runtime_error("table.json: entry 1: broken");
            // The row count carries the number of the read, which shows which attempt produced the
            // table.
            return std::make_shared<Table>(Table{reads});
        });
    }
};

TEST(LazyTable, ReadsOnFirstUseOnceForEveryCopy) {
    CountingReader reader;
    const LazyTable<Table> table = reader.holder();
    const LazyTable<Table> copy = table;
    // Converting to a const view does not detach it: reading through it counts as the read for the
    // other two as well.
    const LazyTable<const Table> constCopy = copy;  // the root's view of the tables
    EXPECT_TRUE(table);                             // asking whether there is a table reads nothing
    EXPECT_FALSE(table.isRead());
    EXPECT_EQ(reader.reads, 0);

    EXPECT_EQ(constCopy->rows, 1);
    EXPECT_EQ(copy->rows, 1);
    EXPECT_EQ(table.get(), copy.get());
    EXPECT_EQ(constCopy.get(), table.get());
    EXPECT_TRUE(table.isRead());
    EXPECT_EQ(reader.reads, 1);
}

TEST(LazyTable, AReadThatThrowsLeavesItUnreadAndTheNextUseReadsAgain) {
    CountingReader reader;
    reader.broken = true;
    const LazyTable<Table> table = reader.holder();
    EXPECT_THROW(table.get(), std::runtime_error);
    EXPECT_THROW(table.get(), std::runtime_error);
    EXPECT_FALSE(table.isRead());
    reader.broken = false;
    // Two failed reads came before, so the third one fills the table and rows is 3.
    EXPECT_EQ(table->rows, 3);
    EXPECT_EQ(reader.reads, 3);
}

TEST(LazyTable, GivenAndBorrowedTablesAreReadAlready) {
    Table kept{7};
    // A borrowed table is not copied, so kept has to outlive the holder.
    const LazyTable<Table> borrowed = &kept;
    const LazyTable<Table> given = std::make_shared<Table>(Table{8});
    const LazyTable<Table> none;
    EXPECT_EQ(borrowed.get(), &kept);
    EXPECT_EQ(given->rows, 8);
    EXPECT_TRUE(borrowed.isRead());
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(LazyTable<const Table>(none), nullptr);
}

}  // namespace
