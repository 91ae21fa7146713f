// The rules by which the analytics service's remote configuration becomes GlobalSettings.
#pragma once

// A value that can't be read is logged, leaves its setting as it was, and costs no other.
void ApplyRemoteSettings();
