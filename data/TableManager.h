#pragma once
// A generic loader of table rows from a YAML text asset: a sequence of mappings whose keys are
// the row's field names (the rows' VisitFields). Nothing in the game calls it yet.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "data/TableRows.h"
#include "engine/base/Log.h"
#include "engine/tasks/Task.h"
#include "framework/assets/AA.h"

// Reads one mapping; a key that is absent or null keeps the field's default, a value of the
// wrong kind fails with a DataLoadError naming the row and the key.
class YamlRowReader {
public:
    YamlRowReader(const YAML::Node& row, std::string where) : row_(row), where_(std::move(where)) {}

    template <class F>
    void operator()(const char* name, F& out) {
        YAML::Node node = row_[name];
        if (!node || node.IsNull()) return;
        try {
            Read(node, out);
        } catch (const YAML::Exception&) {
            throw DataLoadError(where_ + ": '" + name + "' is not of the field's kind");
        }
        if constexpr (std::is_enum_v<F>) {
            if (!IsMember(out)) throw DataLoadError(where_ + ": '" + name + "' names no member of its enumeration");
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!(out == out) || out > std::numeric_limits<F>::max() || out < std::numeric_limits<F>::lowest())
                throw DataLoadError(where_ + ": '" + name + "' is not a finite number");
        }
    }

private:
    template <class F>
    static void Read(const YAML::Node& node, F& out) {
        if constexpr (std::is_enum_v<F>)
            out = static_cast<F>(node.as<int32_t>());
        else
            out = node.as<F>();  // yaml-cpp checks the range of whole numbers
    }
    static void Read(const YAML::Node& node, std::optional<std::string>& out) { out = node.as<std::string>(); }

    const YAML::Node& row_;
    std::string where_;
};

template <class T>
class TableManager {
public:
    // Loads the text asset, logs it, parses it and hands the rows to `action`. Any failure is
    // logged and `action` is not called.
    static engine::Task<> Deserializer(std::string adress, std::function<void(std::vector<T>)> action) {
        auto handle = AA::LoadAssetAsync<engine::TextAsset>(adress);
        co_await handle->GetTask();
        if (!handle->Succeeded()) co_return;  // the asset loader has logged why
        const std::string& text = handle->Result()->text;
        engine::Log::Info(text);
        std::vector<T> rows;
        try {
            rows = Parse(text, adress);
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Str("TableManager: ", e.what()));
            co_return;
        }
        if (action) action(std::move(rows));
    }

    // The rows of a YAML text; `table` names it in errors.
    static std::vector<T> Parse(const std::string& text, const std::string& table) {
        YAML::Node root;
        try {
            root = YAML::Load(text);
        } catch (const YAML::Exception& e) {
            throw DataLoadError(table + ": unreadable YAML (" + e.msg + ")");
        }
        if (!root.IsSequence()) throw DataLoadError(table + ": not a YAML sequence of rows");
        std::vector<T> rows;
        for (size_t i = 0; i < root.size(); ++i) {
            std::string where = table + " row " + std::to_string(i + 1);
            YAML::Node node = root[i];
            if (!node.IsMap()) throw DataLoadError(where + ": not a mapping");
            YamlRowReader reader(node, where);
            T row;
            row.VisitFields(reader);
            rows.push_back(std::move(row));
        }
        return rows;
    }
};
