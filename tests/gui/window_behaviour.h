// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's keyboard and focus behaviour as tests/window_behaviour.txt gives it, the
// table every front end's window test acts out.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct TBehaviourRow {
  std::string what;
  bool badScene = false;          // start: "bad" rather than "good"
  std::string focus;              // start: the control given the focus
  std::vector<std::string> keys;  // pressed one after another
  std::string outcome;            // as written
};

struct TBehaviourTable {
  std::vector<std::string> goodScene;  // the eighteen texts
  std::vector<TBehaviourRow> rows;
};

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

inline std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline TBehaviourTable ReadBehaviourTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  TBehaviourTable table;
  const std::string sceneMark = "# The good scene";
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(sceneMark, 0) == 0) table.goodScene = Words(line.substr(line.rfind(':') + 1));
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> columns;
    for (std::size_t start = 0;;) {
      const std::size_t bar = line.find(" | ", start);
      columns.push_back(Trimmed(line.substr(start, bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
    if (header) {  // the column names
      header = false;
      continue;
    }
    const std::vector<std::string> start = Words(columns.at(1));
    if (columns.size() != 4 || start.size() != 2) throw std::runtime_error("bad row: " + line);
    table.rows.push_back({columns[0], start[0] == "bad", start[1], Words(columns[2]), columns[3]});
  }
  if (table.goodScene.size() != 18 || table.rows.empty()) {
    throw std::runtime_error(path + " has no scene or no rows");
  }
  return table;
}
