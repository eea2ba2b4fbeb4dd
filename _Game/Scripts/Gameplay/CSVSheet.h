#pragma once

#include "Platform/Core/Numbers.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A comma-separated table whose row 0 holds the column names. Cells may be quoted but never span lines, and
/// whatever lies outside the table reads as the empty text.
class CSVSheet {
public:
    /// Each of the three appends to the rows already held. A missing resource or file is an IoError.
    void LoadResource(std::string_view filename);
    void Load(const std::filesystem::path& filename);
    void LoadContent(const std::vector<std::string>& lines);
    void Save(const std::filesystem::path& filename) const;

    int NumberRow() const { return static_cast<int>(m_data.size()); }
    void AddRow(std::initializer_list<platform::FormatArgument> list);

    std::string GetValue(int row, int col) const;
    std::string GetValue(int row, std::string_view colName) const;
    /// A cell that is no number gives 0.
    int GetInt(int row, std::string_view colName) const;
    float GetFloat(int row, std::string_view colName) const;

private:
    static constexpr char m_fieldDelimiter = ',';
    static constexpr char m_textDelimiter = '"';

    std::vector<std::vector<std::string>> m_data;
};
