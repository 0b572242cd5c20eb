#pragma once
// Reads the small key-value database "jsb.sqlite" in the player's data folder when it starts:
// every row of its table "data" into a table of key to value, and logs the value of "gold".
// The file is opened read-only; a missing or unreadable file is logged and the table stays
// empty. Queries take their values through bound parameters only.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

struct sqlite3;

namespace SQL {

class StringUtil {
public:
    static std::string Concat(const std::string& s1, const std::string& s2, const std::string& s3);
    static std::string Concat(const std::string& s1, const std::string& s2, const std::string& s3,
                              const std::string& s4);
};

class OpenCCSqlData : public engine::Behaviour {
public:
    static constexpr const char* PATH_DATABASE = "jsb.sqlite";
    static constexpr const char* DataTable = "data";

    std::unordered_map<std::string, std::string> dataHashTable;

    // The database file in the player's data folder.
    static std::filesystem::path GetDataPath(const std::string& databasePath);
    // Whether the open database has a table of that name.
    bool ExistTable(const std::string& tableName);
    // Runs a query of one number with its parameters bound in order, logs "result N" and
    // answers N > 0; a failing query logs and answers false.
    bool ExecuteScalar(const std::string& command, const std::vector<std::string>& parameters = {});
    void LoadData();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Close();

    sqlite3* SqlConnection = nullptr;  // open from start to destroy
};

}  // namespace SQL
