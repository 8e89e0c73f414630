// SdlRendererChoiceTest.cpp
// The two looks that pick SDL's software renderer: GPU device nodes in a folder standing in
// for /dev, and GL_RENDERER strings of software rasterisers against those of GPUs.
#include "engine/sdl/SdlRendererChoice.h"

#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SdlRendererChoiceTest, AGpuDeviceNodeMeansGlMayBeAGpus)
{
	struct Case {
		std::vector<std::string> nodes;
		bool noGpu;
	};
	const std::vector<Case> cases{
		{{}, true},
		{{"null", "tty0", "snd/"}, true},
		// An empty dri folder, as a container may leave it.
		{{"dri/"}, true},
		{{"dri/renderD128"}, false},
		{{"dri/card0"}, false},
		{{"nvidia0", "nvidiactl"}, false},
		{{"mali0"}, false},
		{{"kgsl-3d0"}, false},
	};
	for(const Case &each : cases)
	{
		test::TempDirectory devices{"gridiron-dev"};
		std::string listed;
		for(const std::string &node : each.nodes)
		{
			listed += node + " ";
			const std::filesystem::path path = devices.Path() / node;
			if(node.back() == '/')
				std::filesystem::create_directories(path);
			else
			{
				std::filesystem::create_directories(path.parent_path());
				std::ofstream{path};
			}
		}
		EXPECT_EQ(SdlRendererChoice::NoGpuDevice(devices.Path()), each.noGpu) << listed;
	}
	EXPECT_TRUE(SdlRendererChoice::NoGpuDevice("/no/such/folder"));
}

TEST(SdlRendererChoiceTest, KnowsTheSoftwareRasterisersByTheirGlRenderer)
{
	for(const char *software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
			"Mesa X11 swrast", "GDI Generic", "LLVMPIPE (LLVM 17.0.1, 128 bits)"})
		EXPECT_TRUE(SdlRendererChoice::IsSoftwareRasteriser(software)) << software;
	for(const char *gpu : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
			"NVIDIA GeForce RTX 3060/PCIe/SSE2", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Apple M1", ""})
		EXPECT_FALSE(SdlRendererChoice::IsSoftwareRasteriser(gpu)) << gpu;
}

}  // namespace
}  // namespace engine
