/*
 * Holds the schema as a list of numbered steps, each a set of plain SQL statements without
 * parameters. PgStorage::Migrate walks the list from front to back and runs the steps numbered
 * above the highest one recorded in the database. A step therefore relies on the tables of the
 * steps before it, as step 4 alters the tournament table made in step 1.
 */
#include "server/core/Migrations.h"

namespace vorrel::server {

// The numbers must rise along the list. A step added later with a number at or below a database's
// recorded maximum is skipped there, while a new database would run it.
const std::vector<Migration>& Migrations() {
  // Built once, on the first call, and shared by later callers. Nullable UNIQUE columns such as
  // custom_id and platform_id accept many NULLs, so accounts lacking one of the two do not
  // collide. A NOT NULL column added to an existing table needs a DEFAULT, as in step 4, or the
  // change fails on a table that already has rows.
  static const std::vector<Migration> migrations = {
      {1,
       {"CREATE TABLE accounts (id BIGINT PRIMARY KEY, custom_id TEXT UNIQUE, platform_id TEXT UNIQUE,"
        " display_name TEXT NOT NULL, avatar_url TEXT NOT NULL, created_at BIGINT NOT NULL, deleted_at BIGINT)",
        "CREATE TABLE sessions (ticket_hash TEXT PRIMARY KEY, account_id BIGINT NOT NULL, platform_id TEXT,"
        " created_at BIGINT NOT NULL, expires_at BIGINT NOT NULL)",
        "CREATE INDEX sessions_account ON sessions (account_id)",
        "CREATE TABLE used_codes (nonce TEXT PRIMARY KEY, expires_at BIGINT NOT NULL)",
        "CREATE TABLE link_conflicts (guest_id BIGINT NOT NULL, platform_id TEXT NOT NULL,"
        " created_at BIGINT NOT NULL, PRIMARY KEY (guest_id, platform_id))",
        "CREATE TABLE player_statistics (account_id BIGINT NOT NULL, name TEXT NOT NULL, version BIGINT NOT NULL,"
        " value BIGINT NOT NULL, reached_seq BIGINT NOT NULL, PRIMARY KEY (account_id, name, version))",
        "CREATE TABLE player_data (account_id BIGINT NOT NULL, data_key TEXT NOT NULL, data_value TEXT NOT NULL,"
        " updated_at BIGINT NOT NULL, PRIMARY KEY (account_id, data_key))",
        "CREATE TABLE player_tags (account_id BIGINT NOT NULL, tag TEXT NOT NULL, PRIMARY KEY (account_id, tag))",
        "CREATE TABLE tournament (id BIGINT PRIMARY KEY, first_day BIGINT NOT NULL)"}},
      {2,
       {"CREATE TABLE push_devices (device_token TEXT PRIMARY KEY, account_id BIGINT NOT NULL,"
        " registered_at BIGINT NOT NULL)",
        "CREATE INDEX push_devices_account ON push_devices (account_id)",
        "CREATE TABLE push_campaigns (id BIGINT PRIMARY KEY, type TEXT NOT NULL, message TEXT NOT NULL,"
        " coin BIGINT NOT NULL, version BIGINT NOT NULL, to_account BIGINT, created_at BIGINT NOT NULL)",
        "CREATE TABLE push_deliveries (campaign_id BIGINT NOT NULL, device_token TEXT NOT NULL,"
        " delivered_at BIGINT, PRIMARY KEY (campaign_id, device_token))"}},
      {3, {"CREATE INDEX player_statistics_board ON player_statistics (name, version)"}},
      {4, {"ALTER TABLE tournament ADD COLUMN current_version BIGINT NOT NULL DEFAULT 0"}},
      {5,
       {"CREATE TABLE round_tickets (id TEXT PRIMARY KEY, account_id BIGINT NOT NULL, round BIGINT NOT NULL,"
        " version BIGINT NOT NULL, seed BIGINT NOT NULL, expires_at BIGINT NOT NULL, used_at BIGINT)",
        "CREATE INDEX round_tickets_account ON round_tickets (account_id)",
        "CREATE TABLE round_bests (account_id BIGINT NOT NULL, version BIGINT NOT NULL, round BIGINT NOT NULL,"
        " score BIGINT NOT NULL, record TEXT NOT NULL, verified_at BIGINT NOT NULL,"
        " PRIMARY KEY (account_id, version, round))"}},
  };
  return migrations;
}

}  // namespace vorrel::server
