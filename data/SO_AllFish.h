#pragma once
// The list of fish models, a data asset: each entry is a fish row with the template of its
// model. Shipped as JSON ({"FishFiles": [{"table_Fish": {...}, "goFish": "Fish_Small"}]}).
#include <cstdint>
#include <string>
#include <vector>

#include "data/TableRows.h"

struct FishFile {
    Table_鱼 table_Fish;  // the row as stored in the asset
    std::string goFish;   // address of the fish model's template
};

class SO_AllFish {
public:
    // The asset from its JSON text; a DataLoadError names the entry that cannot be read.
    static SO_AllFish Parse(const std::string& text, std::string name);

    // Each scans from the first entry and answers the first match. On a miss the first three
    // log a warning and answer the first entry, GetAllFiseById answers nothing; an empty list
    // answers nothing (only GetAllFiseById warns).
    const FishFile* GetFiseByName(const std::string& name) const;
    const FishFile* GetFiseByResourcePath(const std::string& resourcePath) const;
    const FishFile* GetFiseById(int32_t id) const;
    const FishFile* GetAllFiseById(int32_t id) const;

    std::string name;  // the asset's own name
    std::vector<FishFile> FishFiles;
};
