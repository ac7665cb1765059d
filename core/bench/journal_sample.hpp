#pragma once
#include <string>
#include <vector>

// A generated journal: realistic lines, short events and long nested ones,
// each ending in a line feed.
std::vector<std::string> journal_sample_lines(std::size_t count);
