/*
 * Wraps the abstract choose with the shared last-folder memory: an empty folder in the request is
 * filled from it, and the folder of a chosen file is stored back.
 */
#include "FileChooser.h"

#include "common/LastFolder.h"

FileChooser::~FileChooser() = default;

std::optional<FileChooser::Choice> FileChooser::chooseFromLastFolder(QWidget *parent,
                                                                     Request request)
{
    if (request.folder.isEmpty())
        request.folder = lastfolder::folder();
    std::optional<Choice> choice = choose(parent, request);
    if (choice)
        lastfolder::rememberFileIn(choice->path);
    return choice;
}
