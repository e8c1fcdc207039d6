#pragma once

// Turns the items a user chose or dropped into an import plan: the folders to import, each with
// its photo files at any depth, and the loose photo files no planned folder covers. Reads the
// file system, changes nothing, reports nothing: what cannot be used is dropped.

#include "platform/tasks/CancellationToken.h"

#include <QString>

#include <optional>
#include <vector>

namespace borealith::library::ImportPlanner {

enum class CandidateKind { directory, file };

struct Candidate {
    QString path; // canonical
    CandidateKind kind = CandidateKind::file;

    friend bool operator==(const Candidate&, const Candidate&) = default;
};

struct PlannedDirectory {
    QString path; // canonical
    std::vector<QString> photoFiles; // canonical, folded-path order, no duplicates

    friend bool operator==(const PlannedDirectory&, const PlannedDirectory&) = default;
};

struct Plan {
    std::vector<PlannedDirectory> directories; // folded-path order
    std::vector<QString> looseFiles; // folded-path order

    bool isEmpty() const { return directories.empty() && looseFiles.empty(); }
};

// One candidate per path that names an existing item (or is written as a folder, with a
// final "/"), in input order.
std::vector<Candidate> candidates(const std::vector<QString>& paths);
std::optional<Candidate> candidate(const QString& path);

// Merges places, drops nested folders and covered files, enumerates each root folder. A
// cancelled token ends enumeration early: the folders not yet walked list no files.
Plan plan(const std::vector<Candidate>& candidates, const platform::CancellationToken& token = {});

// The supported photo files inside `folder` down to the scan's depth limit (FolderWalk): hidden
// entries and symbolic links skipped, each file once.
std::vector<QString> photoFiles(const QString& folder, const platform::CancellationToken& token = {});

// Every photo file of a plan once: the folders' files in order, then the loose files.
std::vector<QString> distinctFiles(const std::vector<PlannedDirectory>& directories,
                                   const std::vector<QString>& looseFiles);

// Paths ordered by their case- and diacritic-folded form, then by the plain form; stable.
void sortByFoldedPath(std::vector<QString>& paths);

} // namespace borealith::library::ImportPlanner
