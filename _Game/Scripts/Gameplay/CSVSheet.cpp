#include "_Game/Scripts/Gameplay/CSVSheet.h"

#include "Platform/Scene/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    // Spreadsheets like to begin their files with a byte order mark, which would hide the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return platform::Split(platform::ReplaceAll(platform::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
}

std::string Unquote(std::string_view cell) {
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return platform::ReplaceAll(cell, "\"\"", "\"");
}

} // namespace

void CSVSheet::LoadResource(std::string_view filename) {
    const auto text = platform::Resources::ReadText(filename);
    if (!text) throw platform::IoError("There is no table \"" + std::string(filename) + '"');
    LoadContent(SplitLines(*text));
}

void CSVSheet::Load(const std::filesystem::path& filename) {
    const std::ifstream file(filename, std::ios::binary);
    if (!file) throw platform::IoError("Cannot read " + filename.string());
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines = SplitLines(text.view());
    if (lines.back().empty()) lines.pop_back();
    LoadContent(lines);
}

void CSVSheet::LoadContent(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::vector<std::string>& row = m_data.emplace_back();
        std::string cell;
        bool quoted = false;
        for (const char c : line) {
            if (c == m_textDelimiter) quoted = !quoted;
            if (c == m_fieldDelimiter && !quoted) {
                row.push_back(Unquote(std::exchange(cell, {})));
            } else {
                cell += c;
            }
        }
        row.push_back(Unquote(cell));
    }
}

void CSVSheet::Save(const std::filesystem::path& filename) const {
    std::ofstream file(filename);
    for (std::vector<std::string> row : m_data) {
        for (std::string& cell : row) {
            if (!cell.empty()) cell = m_textDelimiter + platform::ReplaceAll(cell, "\"", "\"\"") + m_textDelimiter;
        }
        if (!row.empty()) file << platform::Join(row, {&m_fieldDelimiter, 1}) << '\n';
    }
    if (!file.flush()) throw platform::IoError("Cannot write " + filename.string());
}

void CSVSheet::AddRow(std::initializer_list<platform::FormatArgument> list) {
    std::vector<std::string>& row = m_data.emplace_back();
    for (const platform::FormatArgument& value : list) row.push_back(platform::FormatValue(value, {}));
}

std::string CSVSheet::GetValue(int row, int col) const {
    if (row < 0 || row >= NumberRow() || col < 0 || col >= std::ssize(m_data[row])) return {};
    return m_data[row][col];
}

std::string CSVSheet::GetValue(int row, std::string_view colName) const {
    if (m_data.empty()) return {};
    const std::vector<std::string>& header = m_data.front();
    const auto column = std::ranges::find(header, colName);
    return column == header.end() ? std::string() : GetValue(row, static_cast<int>(column - header.begin()));
}

int CSVSheet::GetInt(int row, std::string_view colName) const {
    return platform::ParseInt(GetValue(row, colName)).value_or(0);
}

float CSVSheet::GetFloat(int row, std::string_view colName) const {
    return platform::ParseFloat(platform::ReplaceAll(GetValue(row, colName), ",", "")).value_or(0);
}
