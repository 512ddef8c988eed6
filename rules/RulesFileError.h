#pragma once

// Why a rules file could not be read or written; the windows say it in words.
enum class RulesFileError {
    None,
    NotFound,     // the file, or the folder to write into, does not exist
    NoPermission, // the system refused access
    IsFolder,     // the path names a folder, not a file
    FolderDenied, // the folder to write into does not let the user write
    Unreadable,   // reading failed for another reason
    TooManyLines, // more kept lines than a rules document may hold
    NotEncodable, // a character that Windows-1252 lacks
    DiskFull,     // no space left for the new file
    WriteFailed,  // writing failed for another reason
};
