#pragma once

// Record headers name simdjson's DOM types without pulling in the whole library header.
namespace simdjson::dom {
class element;
class parser;
} // namespace simdjson::dom
