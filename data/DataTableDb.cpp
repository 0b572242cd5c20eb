/*
 * Opens an SQLite file read-only and copies a table into DataRow objects that own their cells, so
 * rows stay usable after the statement is finalized and the database closed. ReadTable asks
 * HasTable first, then steps through the select and keeps each cell as integer, double, text or
 * empty, following the storage type SQLite reports. Conversion waits until a typed read on
 * DataRow, which finds the column by name and goes through Fail when the value does not fit.
 * Problems leave as DataLoadError.
 */
#include "data/DataTableDb.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "data/TableRows.h"
#include "engine/base/Files.h"

namespace {
// Finalizes on scope exit, so a throw between prepare and the last step still releases the
// statement. Finalizing null does nothing, which covers a failed prepare.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// An SQL identifier in double quotes; table names come from the code, never from players.
std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        // An inner quote is doubled, as SQL wants it: a"b becomes "a""b".
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

bool ParseWhole(const std::string& text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The parse must reach the end of the text, so "12x" and "12 " fail; from_chars also refuses a
    // leading space or plus sign.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

// --- DataRow ---------------------------------------------------------------------------

const DataRow::Cell* DataRow::Find(const char* field) const {
    // The index is shared: cell i belongs to column i, which ReadTable ensures by filling both
    // from the same column count.
    for (size_t i = 0; i < columns_->size(); ++i)
        if ((*columns_)[i] == field) return &cells_[i];
    return nullptr;
}

void DataRow::Fail(const char* field, const std::string& why) const {
    throw DataLoadError(where_ + ": field '" + field + "' " + why);
}

int32_t DataRow::Int(const char* field) const {
    const Cell* c = Find(field);
    if (!c) Fail(field, "is missing");
    int64_t v = 0;
    if (const int64_t* i = std::get_if<int64_t>(c)) {
        v = *i;
    } else if (const double* d = std::get_if<double>(c)) {
        // The size test comes before the cast, because converting a double beyond the 64-bit range
        // is undefined. 3.0 gives 3 and 3.5 fails; 2147483648.0 passes here and is stopped by the
        // 32-bit check below.
        if (!std::isfinite(*d) || *d != std::floor(*d) || std::fabs(*d) > 2147483648.0) Fail(field, "is not a whole number");
        v = static_cast<int64_t>(*d);
    } else if (const std::string* s = std::get_if<std::string>(c)) {
        if (!ParseWhole(*s, v)) Fail(field, "is a malformed number: '" + *s + "'");
    } else {
        Fail(field, "is empty");
    }
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(field, "is out of the 32-bit range");
    return static_cast<int32_t>(v);
}

float DataRow::Float(const char* field) const {
    const Cell* c = Find(field);
    if (!c) Fail(field, "is missing");
    double v = 0;
    if (const int64_t* i = std::get_if<int64_t>(c)) {
        v = static_cast<double>(*i);
    } else if (const double* d = std::get_if<double>(c)) {
        v = *d;
    } else if (const std::string* s = std::get_if<std::string>(c)) {
        if (!ParseFloat(*s, v)) Fail(field, "is a malformed number: '" + *s + "'");
    } else {
        Fail(field, "is empty");
    }
    float f = static_cast<float>(v);
    // Tested after narrowing, so 1e39, finite as a double, is refused too, as are the texts "inf"
    // and "nan", which from_chars accepts.
    if (!std::isfinite(f)) Fail(field, "is not a finite number");
    return f;
}

std::string DataRow::Text(const char* field) const {
    const Cell* c = Find(field);
    if (!c) Fail(field, "is missing");
    if (const std::string* s = std::get_if<std::string>(c)) return *s;
    if (const int64_t* i = std::get_if<int64_t>(c)) return std::to_string(*i);
    if (std::holds_alternative<double>(*c)) Fail(field, "is a number, not a text");
    return {};
}

// Only absence is forgiven; a cell holding a double still fails in Text.
std::string DataRow::OptionalText(const char* field) const { return Find(field) ? Text(field) : std::string(); }

// --- DataTableDb -----------------------------------------------------------------------

DataTableDb::DataTableDb(const std::filesystem::path& file) : name_(file.filename().string()) {
    // SQLite would wait on a FIFO for ever, the database's own or a journal beside it.
    for (const char* side : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::path at = file;
        // Appends without a separator: data.db gives data.db-wal, where /= would give a path
        // inside it.
        at += side;
        if (std::string problem = engine::NotARegularFile(at); !problem.empty())
            throw DataLoadError("data-table database " + at.string() + " " + problem + "; not opened");
    }
    // Read-only and no URI forms: the file is opened as the path says, never created.
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    // A failed open can still hand back a handle. Its message is read before the close, and the
    // close must happen here because the destructor does not run when a constructor throws.
    if (rc != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DataLoadError("data-table database " + file.string() + " cannot be opened (" + why + ")");
    }
}

DataTableDb::~DataTableDb() { sqlite3_close_v2(db_); }

// Views do not count as tables. The count query yields one row even for an unknown name, so any
// other step result is an error and not a "no".
bool DataTableDb::HasTable(const std::string& table) const {
    Statement exists;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &exists.s,
                           nullptr) != SQLITE_OK)
        throw DataLoadError(name_ + " table '" + table + "': " + sqlite3_errmsg(db_));
    sqlite3_bind_text(exists.s, 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(exists.s) != SQLITE_ROW) throw DataLoadError(name_ + " table '" + table + "': " + sqlite3_errmsg(db_));
    return sqlite3_column_int(exists.s, 0) != 0;
}

std::vector<DataRow> DataTableDb::ReadTable(const std::string& table) const {
    auto fail = [&](const std::string& why) -> DataLoadError {
        return DataLoadError(name_ + " table '" + table + "': " + why);
    };
    if (!HasTable(table)) throw fail("no such table");
    Statement select;
    // Ordering by rowid makes the prepare fail for a table created WITHOUT ROWID.
    std::string sql = "SELECT * FROM " + Quoted(table) + " ORDER BY rowid";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &select.s, nullptr) != SQLITE_OK) throw fail(sqlite3_errmsg(db_));
    int count = sqlite3_column_count(select.s);
    // One list of names is shared by all rows, which keeps it alive as long as any row exists.
    auto columns = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(select.s, i);
        columns->push_back(name ? name : "");
    }
    std::vector<DataRow> rows;
    int rc;
    while ((rc = sqlite3_step(select.s)) == SQLITE_ROW) {
        std::vector<DataRow::Cell> cells;
        cells.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            switch (sqlite3_column_type(select.s, i)) {
                case SQLITE_INTEGER: cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(select.s, i))); break;
                case SQLITE_FLOAT: cells.emplace_back(sqlite3_column_double(select.s, i)); break;
                case SQLITE_NULL: cells.emplace_back(std::monostate{}); break;
                default: {
                    // Text is fetched before its byte count, so the count matches the UTF-8 form.
                    // Blobs also land here and are kept as text.
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.s, i));
                    cells.emplace_back(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.s, i))));
                }
            }
        }
        // The size is taken before the row is added, so numbering starts at 1; it is the position
        // in the result, not the rowid.
        rows.emplace_back(columns, std::move(cells), table + " row " + std::to_string(rows.size() + 1));
    }
    // The loop ends on anything but a row. Only SQLITE_DONE means the table was read to its end;
    // otherwise the partial result is dropped.
    if (rc != SQLITE_DONE) throw fail(sqlite3_errmsg(db_));
    return rows;
}
