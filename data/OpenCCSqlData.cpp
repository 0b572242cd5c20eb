/*
 * Copies a small SQLite key-value table into memory and logs one of its entries. Start opens the
 * connection and calls LoadData, which first asks ExistTable, itself a query run by ExecuteScalar
 * on the same connection. Failures to open, prepare or step are logged rather than thrown, and an
 * opened connection is kept until OnDestroy.
 */
#include "data/OpenCCSqlData.h"

#include <sqlite3.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

using namespace engine;

namespace SQL {
namespace {

// Owns a prepared statement, so early returns release it too; finalizing a null one does nothing.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};
}  // namespace

std::string StringUtil::Concat(const std::string& s1, const std::string& s2, const std::string& s3) {
    return s1 + s2 + s3;
}

std::string StringUtil::Concat(const std::string& s1, const std::string& s2, const std::string& s3,
                               const std::string& s4) {
    return s1 + s2 + s3 + s4;
}

std::filesystem::path OpenCCSqlData::GetDataPath(const std::string& databasePath) {
    return Engine::Current()->GetDevice().DataDir() / databasePath;
}

void OpenCCSqlData::Start() {
    std::filesystem::path file = GetDataPath(PATH_DATABASE);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Warning(Str(PATH_DATABASE, ": not found in the data folder; no key-value data"));
        return;
    }
    // Read-only: the reader never creates or changes the file.
    if (sqlite3_open_v2(file.c_str(), &SqlConnection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, so the message is read
        // from it before Close releases it.
        Log::Error(Str(PATH_DATABASE, ": cannot be opened: ", sqlite3_errmsg(SqlConnection)));
        Close();
        return;
    }
    LoadData();
    auto gold = dataHashTable.find("gold");
    if (gold != dataHashTable.end()) Log::Info(gold->second);
}

void OpenCCSqlData::OnDestroy() { Close(); }

void OpenCCSqlData::Close() {
    if (SqlConnection) sqlite3_close_v2(SqlConnection);
    // Null makes a second Close harmless and lets ExecuteScalar answer false.
    SqlConnection = nullptr;
}

bool OpenCCSqlData::ExistTable(const std::string& tableName) {
    return ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?1;", {tableName});
}

bool OpenCCSqlData::ExecuteScalar(const std::string& command, const std::vector<std::string>& parameters) {
    if (!SqlConnection) return false;
    Statement q;
    if (sqlite3_prepare_v2(SqlConnection, command.c_str(), -1, &q.s, nullptr) != SQLITE_OK) {
        Log::Error(Str(PATH_DATABASE, ": query failed: ", sqlite3_errmsg(SqlConnection)));
        return false;
    }
    // SQLite numbers parameters from 1, so parameters[0] goes to ?1.
    for (size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(q.s, static_cast<int>(i + 1), parameters[i].c_str(), static_cast<int>(parameters[i].size()),
                          SQLITE_TRANSIENT);
    int rc = sqlite3_step(q.s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::Error(Str(PATH_DATABASE, ": query failed: ", sqlite3_errmsg(SqlConnection)));
        return false;
    }
    int result = rc == SQLITE_ROW ? sqlite3_column_int(q.s, 0) : 0;
    Log::Info(Str("result ", result));
    return result > 0;
}

void OpenCCSqlData::LoadData() {
    // ExistTable also answers false without a connection, so the statement below is not prepared
    // on a null one.
    if (!ExistTable(DataTable)) {
        Log::Info("不存在");
        return;
    }
    Statement q;
    if (sqlite3_prepare_v2(SqlConnection, "SELECT \"key\", \"value\" FROM data ORDER BY rowid", -1, &q.s, nullptr) !=
        SQLITE_OK) {
        Log::Error(Str(PATH_DATABASE, ": table data unreadable: ", sqlite3_errmsg(SqlConnection)));
        return;
    }
    auto text = [&](int column) {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q.s, column));
        // The text is fetched before its byte count because fetching can convert the column. A
        // NULL column becomes an empty string.
        return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(q.s, column)));
    };
    int rc;
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) dataHashTable[text(0)] = text(1);  // a later row wins
    // Rows read before a failing step stay in dataHashTable.
    if (rc != SQLITE_DONE) Log::Error(Str(PATH_DATABASE, ": table data unreadable: ", sqlite3_errmsg(SqlConnection)));
}


}  // namespace SQL
