#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Result.h"

namespace engine {

class Template;

// One thing wrong with a template file, located as precisely as the file allows.
struct TemplateProblem {
    std::string file;
    std::string node;   // "Root/Child" (empty when the file is not a node at all)
    std::string field;  // "Image.color", "rect.pos", ... (empty when the node itself is at fault)
    std::string message;

    std::string ToString() const;  // "file: node: field: message"
};

// Parses template JSON and checks it against the type registry: component types, fields, value
// kinds and reference paths. Collects every problem rather than stopping at the first. `file`
// only names the source in messages. A failure carries at least one problem.
Result<std::shared_ptr<const Template>, std::vector<TemplateProblem>> ParseTemplate(std::string_view json,
                                                                                    std::string_view file);

}  // namespace engine
