#pragma once
// The numbered schema migrations. Each runs once, in order, in its own transaction, and is
// recorded in schema_migrations; a new schema change is a new entry at the end, never an edit.
#include <vector>

namespace vorrel::server {

struct Migration {
  int version;
  std::vector<const char*> statements;
};

const std::vector<Migration>& Migrations();

}  // namespace vorrel::server
