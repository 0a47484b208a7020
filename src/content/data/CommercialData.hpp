#pragma once
#include "content/data/ContentData.hpp"

namespace kav::content {

// Reads data/commercials.yaml into out, after the shops it advertises; every bad entry goes to
// the reader's problems. The shops are looked up only when the street loaded whole, so that one
// fault there is not reported again for every commercial.
void LoadCommercials(DataReader& r, ContentData& out, bool streetLoaded);

}  // namespace kav::content
