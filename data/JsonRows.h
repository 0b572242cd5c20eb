#pragma once
// Reads data-table rows from JSON by their field names (the rows' VisitFields). A member that
// is absent or null keeps the field's default; a member of the wrong kind, or a number out of
// the field's range, fails with a DataLoadError naming the table, the row and the member.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/TableRows.h"
#include "engine/base/Json.h"

class JsonRowReader {
public:
    JsonRowReader(const engine::Json& row, std::string where) : row_(row), where_(std::move(where)) {}

    void operator()(const char* name, int32_t& out);
    void operator()(const char* name, uint16_t& out);
    void operator()(const char* name, uint32_t& out);
    void operator()(const char* name, float& out);
    void operator()(const char* name, double& out);
    void operator()(const char* name, std::string& out);
    void operator()(const char* name, std::optional<std::string>& out);
    void operator()(const char* name, std::vector<int32_t>& out);
    void operator()(const char* name, std::vector<double>& out);
    void operator()(const char* name, RewardList& out);
    template <class E>
        requires std::is_enum_v<E>
    void operator()(const char* name, E& out) {
        int32_t value = static_cast<int32_t>(out);
        (*this)(name, value);
        if (!IsMember(static_cast<E>(value))) Fail(name, "names no member of its enumeration");
        out = static_cast<E>(value);
    }

    [[noreturn]] void Fail(const char* member, const std::string& why) const;

private:
    const engine::Json* Member(const char* name) const;  // null when absent or null
    std::vector<int32_t> IntList(const char* name, const engine::Json& list) const;

    const engine::Json& row_;
    std::string where_;  // "map row 3"
};

// The rows of a JSON array text; `table` names the asset in errors.
template <class T>
std::vector<T> ReadJsonRows(const std::string& text, const std::string& table) {
    std::string why;
    engine::Json rows = engine::ReadJson(text, {}, &why);
    if (rows.is_discarded()) throw DataLoadError(table + ": unreadable JSON (it " + why + ")");
    if (!rows.is_array()) throw DataLoadError(table + ": not a JSON array of rows");
    std::vector<T> out;
    out.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string where = table + " row " + std::to_string(i + 1);
        if (!rows[i].is_object()) throw DataLoadError(where + ": not a JSON object");
        JsonRowReader reader(rows[i], where);
        T row;
        row.VisitFields(reader);
        out.push_back(std::move(row));
    }
    return out;
}

// Writes a row as JSON by its field names, in field order (the reverse of ReadJsonRows).
class JsonRowWriter {
public:
    explicit JsonRowWriter(engine::OrderedJson& out) : out_(out) {}
    template <class T>
    void operator()(const char* name, const T& value) {
        if constexpr (std::is_enum_v<T>)
            out_[name] = static_cast<std::underlying_type_t<T>>(value);
        else if constexpr (std::is_same_v<T, std::optional<std::string>>)
            out_[name] = value ? engine::OrderedJson(*value) : engine::OrderedJson();
        else
            out_[name] = value;
    }

private:
    engine::OrderedJson& out_;
};

template <class T>
engine::OrderedJson WriteJsonRow(T row) {
    engine::OrderedJson out = engine::OrderedJson::object();
    JsonRowWriter writer(out);
    row.VisitFields(writer);
    return out;
}
