/*
 * Runs one set of tests against the in-memory store and the SQLite store, so that both keep the
 * same contract. The fixture holds one of two wrappers, whose Store() gives the common interface
 * and whose Reopen() brings back what was last saved. Changes are visible at once within a session
 * but outlast it only after Save, which the tests check by reopening at different points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TempDirectory.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace eh {
namespace {

// Each kind of store behind the same tests; Reopen() stands for quitting and starting again.
struct MemoryStore {
    MemoryKeyValueStore store;
    KeyValueStore& Store() { return store; }
    void Reopen() { store = store.Reopened(); }
};

struct SqliteStore {
    // The order of the members matters: file is built from folder and store from file. Destruction
    // runs backwards, so the store closes before folder is destroyed.
    test::TempDirectory folder;
    // A folder that does not exist yet: the store creates it.
    std::filesystem::path file = folder / "nested/data/store.db";
    std::unique_ptr<SqliteKeyValueStore> store = std::make_unique<SqliteKeyValueStore>(file);
    KeyValueStore& Store() { return *store; }
    void Reopen() {
        // Closes the old store before the new one opens the same file; the assignment alone would
        // have both open for a moment. References from an earlier Store() call dangle after this.
        store.reset();
        store = std::make_unique<SqliteKeyValueStore>(file);
    }
};

template <class Kind>
class KeyValueStoreTest : public ::testing::Test {
protected:
    Kind kind;
    KeyValueStore& Store() { return kind.Store(); }
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, StoreKinds);

TYPED_TEST(KeyValueStoreTest, MissingKeysGiveTheDefaults) {
    // The this-> is needed because the fixture is a template, whose members are not found by plain
    // name.
    KeyValueStore& store = this->Store();
    EXPECT_FALSE(store.HasKey("isFirst"));
    EXPECT_EQ(store.GetInt("isFirst"), 0);
    EXPECT_EQ(store.GetInt("isFirst", 7), 7);
    EXPECT_EQ(store.GetString("doc"), "");
    EXPECT_EQ(store.GetString("doc", "none"), "none");
}

TYPED_TEST(KeyValueStoreTest, SetValuesAreVisibleAtOnceWithTheirType) {
    KeyValueStore& store = this->Store();
    store.SetInt("isFirst", 1);
    store.SetString("doc", "{}");
    EXPECT_TRUE(store.HasKey("isFirst"));
    EXPECT_EQ(store.GetInt("isFirst"), 1);
    EXPECT_EQ(store.GetString("doc"), "{}");
    // A key read as the other type gives the default, as it would for a missing key.
    EXPECT_EQ(store.GetString("isFirst", "d"), "d");
    EXPECT_EQ(store.GetInt("doc", -1), -1);
    // Setting a key again may change its type; the integer is then gone.
    store.SetString("isFirst", "now text");
    EXPECT_EQ(store.GetInt("isFirst", -1), -1);
    EXPECT_EQ(store.GetString("isFirst"), "now text");
}

TYPED_TEST(KeyValueStoreTest, TellsIntegersFromTextsAndListsKeysByPrefix) {
    KeyValueStore& store = this->Store();
    store.SetInt("doc", 0);
    store.SetString("doc.kept.2", "b");
    store.SetString("doc.kept.1", "a");
    store.SetString("doc-other", "c");
    // Text that looks like a number stays text.
    store.SetString("isFirst", "1");
    EXPECT_TRUE(store.HoldsInt("doc"));
    EXPECT_FALSE(store.HoldsInt("isFirst"));
    EXPECT_FALSE(store.HoldsInt("missing"));
    EXPECT_EQ(store.KeysWithPrefix("doc.kept."), (std::vector<std::string>{"doc.kept.1", "doc.kept.2"}));
    // The prefix is matched as plain text, so "doc" finds itself, "doc-other" and the two kept
    // keys.
    EXPECT_EQ(store.KeysWithPrefix("doc").size(), 4u);
    EXPECT_TRUE(store.KeysWithPrefix("zzz").empty());
}

TYPED_TEST(KeyValueStoreTest, SavedValuesSurviveReopeningAndUnsavedChangesDoNot) {
    KeyValueStore& store = this->Store();
    store.SetInt("isFirst", 1);
    store.SetString("doc", "saved");
    store.SetInt("PAT", 3);
    store.Save();
    // An overwrite, a deletion and a new key, made after Save: reopening must undo all three.
    store.SetString("doc", "not saved");
    store.DeleteKey("PAT");
    store.SetInt("extra", 9);

    this->kind.Reopen();
    // Fetched anew, because Reopen may have destroyed the object that store refers to.
    KeyValueStore& reopened = this->Store();
    EXPECT_EQ(reopened.GetInt("isFirst"), 1);
    EXPECT_EQ(reopened.GetString("doc"), "saved");
    EXPECT_EQ(reopened.GetInt("PAT"), 3);
    EXPECT_FALSE(reopened.HasKey("extra"));
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyAndDeleteAllReachTheFileAtSave) {
    KeyValueStore& store = this->Store();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "three");
    store.Save();
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    store.Save();
    this->kind.Reopen();
    EXPECT_FALSE(this->Store().HasKey("a"));
    EXPECT_EQ(this->Store().GetInt("b"), 2);

    // The game wipes the store, sets the first values again and saves once.
    this->Store().DeleteAll();
    EXPECT_FALSE(this->Store().HasKey("b"));
    EXPECT_FALSE(this->Store().HasKey("c"));
    this->Store().SetInt("isFirst", 1);
    this->Store().Save();
    this->kind.Reopen();
    EXPECT_FALSE(this->Store().HasKey("b"));
    EXPECT_FALSE(this->Store().HasKey("c"));
    EXPECT_EQ(this->Store().GetInt("isFirst"), 1);
}

TYPED_TEST(KeyValueStoreTest, UnsavedDeleteAllIsUndoneByReopening) {
    this->Store().SetString("doc", "kept");
    this->Store().Save();
    this->Store().DeleteAll();
    this->kind.Reopen();
    EXPECT_EQ(this->Store().GetString("doc"), "kept");
}

TYPED_TEST(KeyValueStoreTest, KeysAndTextsAreStoredExactly) {
    // Each text serves both as a value and as part of a key. The length 8 keeps the nul byte, at
    // which the string constructor would otherwise stop.
    const std::string cases[] = {
        "",
        "保存 首次进入游戏",
        "'; DROP TABLE entries; --",
        std::string("with\0nul", 8),
        std::string(50 * 1024, 'x') + "end",
    };
    KeyValueStore& store = this->Store();
    int index = 0;
    for (const std::string& text : cases) {
        store.SetString("key " + std::to_string(index++) + " \"'?", text);
        store.SetString(text + "#key", "value of " + std::to_string(text.size()));
    }
    store.Save();
    this->kind.Reopen();
    // Restarted so that the keys are built with the same numbers as when they were set.
    index = 0;
    for (const std::string& text : cases) {
        EXPECT_EQ(this->Store().GetString("key " + std::to_string(index++) + " \"'?"), text);
        EXPECT_EQ(this->Store().GetString(text + "#key"), "value of " + std::to_string(text.size()));
    }
}

TEST(MemoryKeyValueStoreTest, CountsSaves) {
    MemoryKeyValueStore store;
    // Counted even though nothing was set.
    store.Save();
    store.Save();
    EXPECT_EQ(store.SaveCount(), 2);
}

}  // namespace
}  // namespace eh
