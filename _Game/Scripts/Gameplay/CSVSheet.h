#pragma once

#include "Platform/Core/Numbers.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// A comma-separated table whose row 0 holds the column names. Cells may be quoted but never span lines, and
/// whatever lies outside the table reads as the empty text. Row N is line N + 1 of the file.
class CSVSheet {
public:
    /// Each of the three appends to the rows already held. A missing resource or file is an IoError.
    void LoadResource(std::string_view filename);
    void Load(const std::filesystem::path& filename);
    void LoadContent(const std::vector<std::string>& lines);
    void Save(const std::filesystem::path& filename) const;

    int NumberRow() const { return static_cast<int>(m_data.size()); }
    /// The rows below the header that hold anything. Every reader walks these, so a blank line counts for nothing.
    std::vector<int> DataRows() const;
    void AddRow(std::initializer_list<platform::FormatArgument> list);

    std::string GetValue(int row, int col) const;
    std::string GetValue(int row, std::string_view colName) const;
    /// A cell that is no number gives 0. `wanted` says what the column takes, for the note about such a cell.
    int GetInt(int row, std::string_view colName, std::string_view wanted = "a whole number") const;
    float GetFloat(int row, std::string_view colName) const;

    /// From now on the sheet notes whatever the game would take wrongly without a word: a quote that the end of its
    /// line cuts off, a column that the header lacks, a number cell that reads as 0 or as another number, and each row
    /// that a reader skips. Blank rows are never noted. `file` names the table in the notes; call it before loading.
    void CheckReads(std::string file);
    /// Notes what keeps the rows from lining up with the header: an empty file, another separator than the comma,
    /// bytes that are not UTF-8, and a row with more or fewer fields than the header. False when no column can be
    /// found at all, and reading on would only repeat that. A row that does not line up is noted once, as such.
    bool CheckLayout() const;
    /// For a reader: notes a number cell that breaks its column's rule, saying what the column takes.
    void Require(int row, std::string_view colName, bool (*holds)(double), std::string_view expected) const;
    /// Each note reads "file: line N, column "Name": what was expected, what was found". They come in the order of
    /// the lines, and those about the whole table after them.
    std::vector<std::string> Problems() const;
    /// For a reader: the row is left out, and why; an empty `why` leaves that to a note already made about the row.
    void Skip(int row, std::string_view why) const;
    /// For a reader of a table whose rows are bound by their order: it takes the row as `place`, which the row's
    /// column "Type" must name. The game never reads that column.
    void Bind(int row, std::string_view place) const;
    /// For a reader: notes a problem with a cell, or with the row when `column` is empty.
    void Note(int row, std::string_view column, std::string_view problem) const;
    /// Notes a problem with the whole table.
    void Complain(std::string_view problem) const;

private:
    bool IsChecking() const { return !m_file.empty(); }
    bool IsBlank(int row) const;
    void Record(int row, std::string_view column, std::string_view problem) const;

    static constexpr char m_fieldDelimiter = ',';
    static constexpr char m_textDelimiter = '"';

    std::vector<std::vector<std::string>> m_data;

    std::string m_file;
    /// Each note, by the row that it is about; those of one row stay in the order noted.
    mutable std::multimap<int, std::string> m_problems;
    mutable std::set<std::string, std::less<>> m_missingColumns;
    /// Rows whose fields do not line up with the header; their cells are not noted one by one.
    mutable std::set<int> m_misaligned;
    mutable bool m_shifted = false;
};
