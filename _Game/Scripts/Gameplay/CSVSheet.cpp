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

/// Thousands grouped by commas, as in "1,000,000.5", which the reader takes as it is meant.
bool IsGroupedNumber(std::string_view text) {
    text = platform::Trim(text);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::vector<std::string> groups = platform::Split(whole, ',');
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::size_t size = groups[i].size();
        if ((i == 0 ? size < 1 || size > 3 : size != 3) ||
            !std::ranges::all_of(groups[i], [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    return platform::ParseFloat(platform::ReplaceAll(text, ",", "")).has_value();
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
        if (quoted) {
            Note(NumberRow() - 1, {},
                 "expected a closing quote before the end of the line, found none: a cell cannot "
                 "span lines, so the rest of it is read as a row of its own");
        }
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
    if (column == header.end() && IsChecking() && m_missingColumns.emplace(colName).second) {
        const auto near = std::ranges::find_if(header, [&](const std::string& name) {
            return platform::EqualsIgnoringCase(platform::ReplaceAll(platform::Trim(name), " ", ""), colName);
        });
        Note(0, {},
             near == header.end()
                 ? fmt::format("expected a column \"{}\", found none, so every row reads it as empty or 0", colName)
                 : fmt::format("expected a column \"{}\", found \"{}\", so every row reads it as empty or 0", colName,
                               *near));
    }
    return column == header.end() ? std::string() : GetValue(row, static_cast<int>(column - header.begin()));
}

int CSVSheet::GetInt(int row, std::string_view colName) const {
    const std::string cell = GetValue(row, colName);
    const auto value = platform::ParseInt(cell);
    if (!value && IsChecking() && !IsBlank(row) && !m_missingColumns.contains(colName)) {
        Note(row, colName,
             cell.empty() ? "expected a whole number, found an empty cell, which the game reads as 0"
                          : fmt::format("expected a whole number, found \"{}\", which the game reads as 0", cell));
    }
    return value.value_or(0);
}

float CSVSheet::GetFloat(int row, std::string_view colName) const {
    const std::string cell = GetValue(row, colName);
    const auto value = platform::ParseFloat(platform::ReplaceAll(cell, ",", ""));
    if (IsChecking() && !IsBlank(row) && !m_missingColumns.contains(colName) && !platform::ParseFloat(cell) &&
        !IsGroupedNumber(cell)) {
        if (cell.empty()) {
            Note(row, colName, "expected a number, found an empty cell, which the game reads as 0");
        } else if (value) {
            Note(row, colName,
                 fmt::format("expected a number with \".\" before its decimals, found \"{}\", which the game reads "
                             "as {}",
                             cell, platform::FormatValue(*value, {})));
        } else {
            Note(row, colName, fmt::format("expected a number, found \"{}\", which the game reads as 0", cell));
        }
    }
    return value.value_or(0);
}

void CSVSheet::CheckReads(std::string file) {
    m_file = std::move(file);
}

void CSVSheet::Skip(int row, std::string_view why) const {
    if (!IsChecking() || IsBlank(row)) return;
    Note(row, {}, why);
    m_shifted = true;
}

void CSVSheet::Bind(int row, std::string_view place) const {
    // Once a row is left out, every later one is out of place for that one reason, which is noted already.
    if (!IsChecking() || m_shifted) return;
    if (const std::string named = GetValue(row, "Type"); named != place && !m_missingColumns.contains("Type")) {
        Note(
            row, "Type",
            fmt::format("expected {} in this place, found \"{}\": the game takes each row by its place", place, named));
    }
}

void CSVSheet::Complain(std::string_view problem) const {
    if (IsChecking()) m_problems.push_back(fmt::format("{}: {}", m_file, problem));
}

bool CSVSheet::IsBlank(int row) const {
    return row > 0 && row < NumberRow() &&
           std::ranges::all_of(m_data[row], [](const std::string& cell) { return platform::Trim(cell).empty(); });
}

void CSVSheet::Note(int row, std::string_view column, std::string_view problem) const {
    if (!IsChecking()) return;
    const std::string place =
        column.empty() ? fmt::format("line {}", row + 1) : fmt::format("line {}, column \"{}\"", row + 1, column);
    m_problems.push_back(fmt::format("{}: {}: {}", m_file, place, problem));
}
