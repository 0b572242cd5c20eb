// Builds the game's data-table database from CSV text tables, one table per file named after
// the file ("渔具属性.csv" becomes table "渔具属性"). The first line holds the field names.
// An unquoted cell that reads as a whole number is stored as an integer, one that reads as a
// decimal number as a real, an empty unquoted cell as NULL, anything else (and every quoted
// cell) as text, so the game reads back exactly what the table says.
//
//   build_tables OUTPUT.sqlite TABLE.csv...
//
// The database is written next to OUTPUT and renamed over it only when every table is good.
#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The quoted flag has to travel with the text because the text alone is ambiguous: an empty cell
// is NULL but "" is an empty text, and 12 is an integer but "12" is a text.
struct Cell {
    std::string text;
    bool quoted = false;
};
using Row = std::vector<Cell>;

// Thrown for any error that stops the build and caught in main, which prints the message. The
// message therefore carries the file name and, where known, the line.
struct Failure {
    std::string message;
};

// RFC 4180 rows: commas, double quotes with "" inside, CRLF or LF. Returns rows with their
// line numbers; blank lines are skipped.
std::vector<std::pair<int, Row>> ParseCsv(const std::string& text, const std::string& name) {
    std::vector<std::pair<int, Row>> rows;
    // rfind with position 0 tests only the start of the text. If the mark were kept, it would
    // become part of the first field's name.
    size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a byte-order mark
    int line = 1;
    while (i < text.size()) {
        // A quoted cell can span lines and move line forward, so the row remembers where it began.
        int rowLine = line;
        Row row;
        bool blank = true;
        // One pass reads one cell and a comma asks for another, so "a," gives two cells, the
        // second empty.
        for (;;) {
            Cell cell;
            if (i < text.size() && text[i] == '"') {
                cell.quoted = true;
                ++i;
                for (;;) {
                    if (i >= text.size()) throw Failure{name + ":" + std::to_string(rowLine) + ": unterminated quote"};
                    if (text[i] == '"') {
                        // A doubled quote stands for one: "a""b" gives a"b. A single one ends the
                        // cell.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell.text.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes belong to the text, but they still count for the
                    // line numbers in messages.
                    if (text[i] == '\n') ++line;
                    cell.text.push_back(text[i++]);
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    throw Failure{name + ":" + std::to_string(line) + ": text after a closing quote"};
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') cell.text.push_back(text[i++]);
            }
            // A line holding just "" is a real row with one empty text, and a lone comma is a row
            // of two empty cells. In a table with one field, an empty line is therefore no row at
            // all.
            if (cell.quoted || !cell.text.empty()) blank = false;
            row.push_back(std::move(cell));
            if (i < text.size() && text[i] == ',') {
                ++i;
                blank = false;
                continue;
            }
            break;
        }
        // Takes CRLF, LF or a lone CR as the end of a row; the line number goes up on LF alone.
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') {
            ++i;
            ++line;
        }
        if (!blank) rows.emplace_back(rowLine, std::move(row));
    }
    return rows;
}

// The whole cell must be consumed, so "12a" and " 12" do not count. Leading zeros are accepted,
// and 007 becomes 7 unless it is quoted. A number too large for long long fails here and is then
// tried as a decimal.
bool IsWhole(const std::string& s, long long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool IsDecimal(const std::string& s, double& out) {
    // Plain decimals only: "inf", "nan" and hex stay texts, and the game rejects them itself.
    if (s.empty() || s.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    // from_chars ignores the locale, so the dot is the decimal sign on any machine. "1.2.3" stops
    // at the second dot and stays a text, as does a value out of double's range such as 1e999.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Table and field names cannot be bound as parameters, so they go into the SQL as quoted
// identifiers. A quote inside is doubled: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    return out + "\"";
}

void Exec(sqlite3* db, const std::string& sql, const std::string& what) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied before being freed, and both happen before
        // the throw. Freeing a null message does nothing.
        std::string error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw Failure{what + ": " + error};
    }
}

void AddTable(sqlite3* db, const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // Binary mode leaves line ends and bytes as they are, so the parser treats them alike on all
    // platforms.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{name + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    auto rows = ParseCsv(text.str(), name);
    if (rows.empty()) throw Failure{name + ": no header line"};

    const Row& header = rows.front().second;
    std::set<std::string> seen;
    // The columns get no declared type, so SQLite keeps each value in the form it was bound. With
    // a numeric type, a quoted "007" would be turned into 7.
    std::string create = "CREATE TABLE " + Quoted(file.stem().string()) + " (";
    std::string insert = "INSERT INTO " + Quoted(file.stem().string()) + " VALUES (";
    // Both statements grow together, so fields id and name give ("id", "name") and (?, ?). The
    // placeholders match the columns in number and order.
    for (size_t c = 0; c < header.size(); ++c) {
        const std::string& field = header[c].text;
        if (field.empty()) throw Failure{name + ":1: field " + std::to_string(c + 1) + " has no name"};
        if (!seen.insert(field).second) throw Failure{name + ":1: field '" + field + "' appears twice"};
        create += (c ? ", " : "") + Quoted(field);
        insert += c ? ", ?" : "?";
    }
    Exec(db, create + ")", name);

    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw Failure{name + ": " + sqlite3_errmsg(db)};
    try {
        // Row 0 is the header; a file with nothing else gives an empty table.
        for (size_t r = 1; r < rows.size(); ++r) {
            const auto& [line, row] = rows[r];
            std::string at = name + ":" + std::to_string(line);
            if (row.size() != header.size())
                throw Failure{at + ": " + std::to_string(row.size()) + " cells for " + std::to_string(header.size()) + " fields"};
            for (size_t c = 0; c < row.size(); ++c) {
                const Cell& cell = row[c];
                // SQLite numbers its parameters from 1.
                int index = static_cast<int>(c + 1);
                long long whole = 0;
                double decimal = 0;
                // The order matters: "12" also passes as a decimal, so the whole-number test must
                // come first or integers would be stored as reals. Texts are bound with
                // SQLITE_TRANSIENT, which makes SQLite take its own copy.
                if (!cell.quoted && cell.text.empty())
                    sqlite3_bind_null(statement, index);
                else if (!cell.quoted && IsWhole(cell.text, whole))
                    sqlite3_bind_int64(statement, index, whole);
                else if (!cell.quoted && IsDecimal(cell.text, decimal))
                    sqlite3_bind_double(statement, index, decimal);
                else
                    sqlite3_bind_text(statement, index, cell.text.c_str(), static_cast<int>(cell.text.size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(statement) != SQLITE_DONE) throw Failure{at + ": " + sqlite3_errmsg(db)};
            // The statement must be reset before values can be bound for the next row.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    } catch (...) {
        // The statement is a plain pointer that no destructor releases, so it is finalized here
        // before the failure travels on to main.
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
}

}  // namespace

// Returns 0 when the database is in place, 1 when a table or the database failed, and 2 for wrong
// usage. OUTPUT without any table is accepted and gives a database with no tables.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: build_tables OUTPUT.sqlite TABLE.csv...\n");
        return 2;
    }
    std::filesystem::path output = argv[1];
    std::filesystem::path temp = output;
    // The temporary file sits in the same directory as the output, so the final rename does not
    // have to cross file systems.
    temp += ".building";
    std::error_code ec;
    // Errors are ignored here: a bare file name has no parent directory to create, and a directory
    // that is really missing makes the open below fail with a message.
    std::filesystem::create_directories(output.parent_path(), ec);
    // A file left by an interrupted run could already hold tables, and creating them again would
    // fail.
    std::filesystem::remove(temp, ec);

    sqlite3* db = nullptr;
    int code = 0;
    try {
        if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw Failure{temp.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot be created")};
        // All tables share one transaction, which spares a disk sync per row. After a failure
        // nothing is committed.
        Exec(db, "BEGIN", "database");
        for (int i = 2; i < argc; ++i) AddTable(db, argv[i]);
        Exec(db, "COMMIT", "database");
    } catch (const Failure& f) {
        std::fprintf(stderr, "build_tables: %s\n", f.message.c_str());
        code = 1;
    }
    // Reached on success and on failure, because SQLite can hand back a handle even when opening
    // fails; closing null does nothing. The file has to be closed before it is renamed.
    sqlite3_close_v2(db);
    if (code == 0) {
        std::filesystem::rename(temp, output, ec);
        if (ec) {
            std::fprintf(stderr, "build_tables: %s: %s\n", output.string().c_str(), ec.message().c_str());
            code = 1;
        }
    }
    // Covers a failed build and a failed rename. An error in this removal is ignored, as the exit
    // code already reports the failure.
    if (code != 0) std::filesystem::remove(temp, ec);
    return code;
}
