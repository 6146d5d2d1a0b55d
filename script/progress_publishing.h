#pragma once
// The progress variables workers and the interpreter write and the progress
// dialog shows at its next tick. Every write takes the store's lock for that
// one variable, so any thread may publish.

#include <cstdint>
#include <string_view>

namespace brennic {

class TVariableManager;

// "$ZETH$" as the text republishes the values already in the variables;
// position -1 leaves minimum, maximum and position alone; "$IGNORE$" leaves
// the text alone.
void PublishProgress(TVariableManager& variables, std::string_view text, std::int64_t minimum,
                     std::int64_t maximum, std::int64_t position);

}  // namespace brennic
