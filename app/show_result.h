// The on-screen report.
#pragma once

// Replaces the editor's content with EnteredMatrix and its inverse.
void ShowResult();
