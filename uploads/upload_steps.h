#pragma once

#include "uploads/csv_table.h"
#include "uploads/upload_outcome.h"

#include <QString>

#include <filesystem>
#include <optional>

class Entry;
class MainApp;

// The steps the member and history upload screens share.

// Documents/Velmora/Uploads as the platform writes a path; the folder is not created.
QString default_upload_folder(MainApp& app);

// File Path and File Name joined; a File Name that is itself a full path stands alone.
std::filesystem::path joined_upload_path(const QString& folder, const QString& name);

// A path as the platform writes it, for messages.
QString shown_path(const std::filesystem::path& path);

// Reads every row of the upload file. A missing file, one without a header line and a header
// refused by the reading's check are reported through report_error, any other failure in
// the upload error box with its trace in the detail area; then the focus is on the File
// Name field and nothing is returned.
std::optional<CsvTable> read_upload_file(MainApp& app, const std::filesystem::path& file, const CsvReading& reading,
    Entry* file_name_field, const char* operation);

// Shows the messages of an upload in their order.
void show_upload_notices(MainApp& app, const std::vector<UploadNotice>& notices);

void show_upload_counts(MainApp& app, const UploadCounts& counts, Entry* added, Entry* existing, Entry* invalid);

// The keys of this login and the screen's Sponsor ID.
UploadKeys upload_keys(const MainApp& app, const QString& sponsor_id);
