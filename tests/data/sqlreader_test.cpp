/*
 * Writes small SQLite files and checks what the reader component makes of them when it starts.
 * WriteDb prepares the file in the device's data folder, StartReader then adds the component and
 * runs one frame, and the tests look at its hash table and at the log. The file must therefore be
 * in its final state before StartReader is called. A database without the table, no file at all
 * and a file that is no database must each leave the table empty and a line in the log.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "data/OpenCCSqlData.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

class SqlReaderTest : public test::EngineTest {
protected:
    std::filesystem::path File() { return E().GetDevice().DataDir() / SQL::OpenCCSqlData::PATH_DATABASE; }
    void WriteDb(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    SQL::OpenCCSqlData* StartReader() {
        GameObject* g = GameObject::Create("sql");
        auto* reader = g->AddComponent<SQL::OpenCCSqlData>();
        // The component does its reading within this frame, so the table is filled when the
        // pointer is returned.
        E().RunFrames(1);
        return reader;
    }
};

TEST_F(SqlReaderTest, ReadsTheDataTableAndALaterRowWins) {
    // The name gold comes twice: three rows give two entries, and 250 replaces 100.
    WriteDb("CREATE TABLE data(key TEXT, value TEXT);"
            "INSERT INTO data VALUES ('gold', '100'), ('lang', 'en'), ('gold', '250');");
    SQL::OpenCCSqlData* reader = StartReader();
    EXPECT_EQ(reader->dataHashTable.size(), 2u);
    EXPECT_EQ(reader->dataHashTable.at("gold"), "250");
    EXPECT_TRUE(log_.Has("result 1"));
    EXPECT_TRUE(log_.Has("250")) << log_.Dump();
    // Names are values, never SQL: a name that would widen the query finds nothing.
    EXPECT_FALSE(reader->ExistTable("x' OR '1'='1"));
    EXPECT_TRUE(reader->ExistTable("data"));
}

TEST_F(SqlReaderTest, WithoutTheTableOrTheFileTheReaderLogsAndGoesOn) {
    WriteDb("CREATE TABLE other(a);");
    SQL::OpenCCSqlData* reader = StartReader();
    EXPECT_TRUE(reader->dataHashTable.empty());
    int result = log_.IndexOf("result 0");
    EXPECT_GE(result, 0) << log_.Dump();
    // The order counts: the result of the table check is logged before the line that says the
    // table does not exist.
    EXPECT_GT(log_.IndexOf("不存在"), result);

    std::filesystem::remove(File());
    log_.Clear();
    EXPECT_TRUE(StartReader()->dataHashTable.empty());
    EXPECT_TRUE(log_.Contains("jsb.sqlite: not found")) << log_.Dump();
    EXPECT_FALSE(std::filesystem::exists(File())) << "reading never creates the file";

    // SQLite looks at the content only when the first statement runs, so a file of plain text is
    // reported as a failed query and not as a file that was not found.
    std::ofstream(File()) << "this is not a database, only some text that is long enough to look like a header";
    log_.Clear();
    EXPECT_TRUE(StartReader()->dataHashTable.empty());
    EXPECT_TRUE(log_.Contains("jsb.sqlite: query failed")) << log_.Dump();
    E().RunFrames(1);
}

}  // namespace
