#pragma once
// The shipped data-table database: an SQLite file built from the text tables in the asset
// folder. Opened read-only; a table is read whole, its rows in stored order, and fields are
// read by name.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

class DataRow {
public:
    using Cell = std::variant<std::monostate, int64_t, double, std::string>;

    DataRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<Cell> cells, std::string where)
        : columns_(std::move(columns)), cells_(std::move(cells)), where_(std::move(where)) {}

    // Typed reads; a missing field, an empty cell or a value that is not of the kind fails with
    // a DataLoadError naming the table, the row and the field. Number texts are read whole.
    int32_t Int(const char* field) const;
    float Float(const char* field) const;  // finite
    std::string Text(const char* field) const;
    // An absent field or an empty cell gives the empty text.
    std::string OptionalText(const char* field) const;

    const std::string& Where() const { return where_; }  // "普通鱼 row 3"

private:
    const Cell* Find(const char* field) const;  // null when the table has no such field
    [[noreturn]] void Fail(const char* field, const std::string& why) const;

    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<Cell> cells_;
    std::string where_;
};

class DataTableDb {
public:
    // Fails with a DataLoadError when the file is missing or is not a database.
    explicit DataTableDb(const std::filesystem::path& file);
    ~DataTableDb();
    DataTableDb(const DataTableDb&) = delete;
    DataTableDb& operator=(const DataTableDb&) = delete;

    bool HasTable(const std::string& table) const;
    // Every row of the table; a table that does not exist fails with a DataLoadError.
    std::vector<DataRow> ReadTable(const std::string& table) const;

private:
    sqlite3* db_ = nullptr;
    std::string name_;  // the file name, for errors
};
